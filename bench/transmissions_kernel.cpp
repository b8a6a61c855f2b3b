// The bare kernel constructions of the V-belt drive and the jaw coupling:
// the primitives each press makes, placed as it places them, with as few
// Booleans as the parts allow. The press is drawn once for its volume,
// which the construction must make.
#include "parts/transmissions/jaw_coupling.h"
#include "parts/transmissions/transmissions_panels.h"
#include "parts/transmissions/vbelt_drive.h"

#include "bench/kernel_bench.h"
#include "bench/panel_bench.h"
#include "bench/vbelt_wizard.h"

#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using kernel::pi;

// Gathers the shapes into one compound with no Boolean between them. An empty list gives an empty
// compound. It is used to pass the rims as one cut argument and to return separate solids as one
// result.
TopoDS_Shape compound(const kernel::Shapes& shapes)
{
    TopoDS_Compound c;
    BRep_Builder b;
    b.MakeCompound(c);
    for (const TopoDS_Shape& s : shapes)
        b.Add(c, s);
    return c;
}

// What the drive's "3D" reads from the wizard.
struct DriveSizes {
    transmissions::Groove groove;
    transmissions::BeltSection3D belt;
    // dm and db are the diameters the two pulleys are built with, and a is the distance the second
    // pulley is shifted along y. theta1, theta2 and tau reach here in radians. lambda is added to
    // the branch length.
    double dm, db, a, theta1, theta2, lambda, tau;
};

// Each number is parsed from the text the wizard's edits hold after its steps. Angles typed in
// degrees become radians here; for example, 38 becomes 38·π/180 ≈ 0.663.
DriveSizes driveSizes(bench::Wizard& w)
{
    DriveSizes s{};
    s.dm = w.value("Edit470");
    s.db = w.value("Edit471");
    s.a = w.value("Edit483");
    s.groove = {w.value("Edit495"), w.value("Edit506"), w.value("Edit505"), w.value("Edit507"),
                w.value("Edit508"), w.value("Edit509"), w.value("Edit510"), w.value("Edit511") * pi / 180};
    // The belt's third value is the groove's Edit505 value less 0.0002, so the two never carry
    // exactly the same size.
    s.belt = {w.value("Edit516"), w.value("Edit515"), w.value("Edit505") - 0.0002, w.value("Edit508"),
              w.value("Edit514") * pi / 180};
    // Each wrap angle is the sum of two edits. For example, 160 and 5 give 165°, which is about
    // 2.880 rad.
    s.theta1 = (w.value("Edit512") + w.value("Edit520")) * pi / 180;
    s.theta2 = (w.value("Edit513") + w.value("Edit519")) * pi / 180;
    s.lambda = w.value("Edit521");
    s.tau = w.value("Edit518") * pi / 180;
    return s;
}

// Both pulleys with all their grooves in one cut; every belt's two arcs and
// two branches in one union (the belts stand apart, one solid each).
TopoDS_Shape kernelDrive(const DriveSizes& s)
{
    const transmissions::Groove& g = s.groove;
    // The groove count is truncated to an int. A count of 0 leaves both pulleys as plain rims with
    // no belts.
    const int z = static_cast<int>(g.z);
    const double W = g.width();
    const gp_Pnt o(0, 0, 0);
    kernel::Shapes rims, grooves;
    // The first pulley (diameter dm) sits at the origin, and the second (db) is shifted by a along
    // y.
    for (const auto& [d, where] : {std::pair{s.dm, kernel::shift(0, 0, 0)}, std::pair{s.db, kernel::shift(0, s.a, 0)}}) {
        // gp_Trsf products apply the right factor first. The shift therefore moves the cylinder
        // along its own axis, and the quarter turn about y then lays that axis along x, the axis
        // the groove tools are revolved about.
        rims.push_back(kernel::placed(kernel::cylinder(o, d / 2 + g.b, W),
                                      where * kernel::turn(kernel::yAxis(), pi / 2) * kernel::shift(0, 0, W / 2)));
        const double q = transmissions::grooveMouthBulge(g);
        const TopoDS_Shape lower =
            kernel::revolved(kernel::face(transmissions::grooveLowerProfile(g, d)), kernel::xAxis());
        // The upper profile's edges 2 and 4 are arcs with bulge q. The lower profile is all
        // straight.
        const TopoDS_Shape upper =
            kernel::revolved(kernel::face(transmissions::grooveUpperProfile(g, d), {{2, q}, {4, q}}), kernel::xAxis());
        // Groove k is shifted (k − 1)·e along x, with two tools per groove. With z = 3 that makes
        // 6 tools per pulley and 12 in all.
        for (int k = 1; k <= z; ++k)
            for (const TopoDS_Shape& tool : {lower, upper})
                grooves.push_back(kernel::placed(tool, where * kernel::shift((k - 1) * g.e, 0, 0)));
    }
    // A single cut takes every groove tool of both pulleys out of the rims at once.
    const TopoDS_Shape pulleys = kernel::cut(compound(rims), grooves);

    // Builds the belt cross-section at radius R, with its edge 1 arched by the belt face's bulge.
    const auto section = [&](double R) {
        return kernel::face(transmissions::beltProfile(s.belt, R), {{1, transmissions::beltFaceBulge(s.belt)}});
    };
    // This is the straight length between the pulleys plus lambda. Both branches use it.
    const double length = transmissions::branchLength(s.a, s.dm, s.db, s.theta1, s.theta2) + s.lambda;
    // The small arc is revolved through theta1 and turned so that it centres on the side away from
    // the other pulley. For theta1 = 165° the turn is |180 − 165|/2 + 90 = 97.5°.
    const TopoDS_Shape small = kernel::placed(kernel::revolved(section(s.dm / 2), kernel::xAxis(), s.theta1),
                                              kernel::turn(kernel::xAxis(), std::fabs(pi - s.theta1) / 2 + pi / 2));
    // The large arc is revolved through theta2 and turned before the shift to y = a. For theta2 =
    // 195° the turn is 270 − 7.5 = 262.5°.
    const TopoDS_Shape large = kernel::placed(kernel::revolved(section(s.db / 2), kernel::xAxis(), s.theta2),
                                              kernel::shift(0, s.a, 0) *
                                                  kernel::turn(kernel::xAxis(), 3 * pi / 2 - std::fabs(pi - s.theta2) / 2));
    // Both branches are prisms of the small pulley's section, extruded by −length and +length.
    // They are turned by opposite angles π − theta1/2 − tau. For theta1 = 165° and tau = 5°, the
    // turns are ±92.5°.
    const TopoDS_Shape upperBranch = kernel::placed(kernel::prism(section(s.dm / 2), -length),
                                                    kernel::turn(kernel::xAxis(), pi - s.theta1 / 2 - s.tau));
    const TopoDS_Shape lowerBranch = kernel::placed(kernel::prism(section(s.dm / 2), length),
                                                    kernel::turn(kernel::xAxis(), -(pi - s.theta1 / 2 - s.tau)));
    kernel::Shapes pieces;
    // Each belt's four pieces are shifted by the same (k − 1)·e as groove k. All 4z pieces go into
    // one fuse, which yields one solid per belt.
    for (int k = 1; k <= z; ++k)
        for (const TopoDS_Shape& piece : {small, large, upperBranch, lowerBranch})
            pieces.push_back(kernel::placed(piece, kernel::shift((k - 1) * g.e, 0, 0)));
    // The pulleys and the belts are only grouped, never fused together.
    return compound({pulleys, kernel::fuse(pieces)});
}

void DriveKernel(benchmark::State& state)
{
    double pressVolume = 0;
    DriveSizes sizes;
    {
        bench::Wizard wizard;
        // The benchmark argument replaces the wizard's "3" in Edit495, the edit driveSizes reads
        // as the groove's first value. BitBtn112 then redraws with that value.
        wizard.type({{"Edit495", std::to_string(state.range(0)).c_str()}});
        wizard.button("BitBtn112")->click();
        pressVolume = kernel::drawingVolume(wizard.ms());
        sizes = driveSizes(wizard);
    }
    // Every timed call rebuilds the drive from the same copied sizes.
    kernel::measure(state, pressVolume, [&] { return kernelDrive(sizes); });
}

// The jaw coupling, 400 N m with star jaws: the star (hub and six lobes
// united, then bounded by the outer cylinder) and the two half-couplings,
// each its revolved body less all its cuts at once (the jaws' cuts turned
// with the body where the body turns before its bore).
TopoDS_Shape kernelStar(const transmissions::CouplingRow& row)
{
    // Each size is lowered by 0.0002 on diameters and widths, or by 0.0001 on the root radius,
    // which is the same 0.0001 in radial terms.
    const double D = row.D, H = row.H - 0.0002, b = row.lobe - 0.0002, r = row.root - 0.0001, Dh = row.Dh - 0.0002;
    const gp_Pnt o(0, 0, 0);
    // c is the distance from the centre to a root fillet's centre, and wf is that centre's x. yf
    // follows by Pythagoras, and theta is the centre's angle from the y axis. This needs c > wf.
    // For example, Dh = 40, r = 2 and b = 10 give c = 22, wf = 7, yf ≈ 20.86 and theta ≈ 18.5°.
    const double c = Dh / 2 + r, wf = b / 2 + r, yf = std::sqrt(c * c - wf * wf), theta = std::atan(wf / yf);
    // The bulge is tan of a quarter of the arc's sweep, π/2 − theta. For theta = 18.5° the sweep
    // is 71.5° and the bulge is about 0.323.
    const double bulge = std::tan((pi / 2 - theta) / 4);
    // This is where the line to the fillet centre meets the hub circle, the fillet's end. With the
    // numbers above, hx ≈ 6.35 and hy ≈ 18.97.
    const double hx = Dh / 2 * std::sin(theta), hy = Dh / 2 * std::cos(theta);
    // The lobe runs from y = D, beyond the outer circle, down to its two root fillets (edges 1 and
    // 3). It is extruded H and lowered by H/2.
    const TopoDS_Shape lobe = kernel::placed(
        kernel::prism(kernel::face({{b / 2, D}, {b / 2, yf}, {hx, hy}, {-hx, hy}, {-b / 2, yf}, {-b / 2, D}, {b / 2, D}},
                                   {{1, bulge}, {3, bulge}}),
                      H),
        kernel::shift(0, 0, -H / 2));
    kernel::Steps star(kernel::cylinder(o, Dh / 2, H));
    // Six lobes, 60° apart, are united to the hub. The common that follows trims their ends to
    // diameter D.
    for (int k = 0; k < 6; ++k)
        star.unite(kernel::placed(lobe, kernel::turn(kernel::zAxis(), -k * pi / 3)));
    star.common(kernel::cylinder(o, D / 2, H));
    return star.make();
}

struct HalfSizes {
    double L1, L, L2, d1, R, d, dt, b, r;
};

TopoDS_Shape kernelHalfCoupling(const transmissions::CouplingRow& row, const HalfSizes& h, double starDiameter,
                                bool facesElement, double keywaySense)
{
    const double B = row.B, Df = row.Df, c = row.c, D = row.D, e = row.e, f = row.f;
    const double x0 = -B / 2 + 0.0001, xe = -B / 2 + h.L1, xs = -B / 2 + h.L2;
    // The fillet radius is capped at the step length L1 − L2. With the bench's 80, 40 and R = 5,
    // it stays 5.
    const double R = std::min(h.R, h.L1 - h.L2);
    const gp_Pnt o(0, 0, 0);
    // The facing half is turned 180° about y after its own quarter turn. The jaw tools take the
    // same turn so they stay on the jaw face.
    const gp_Trsf faced = facesElement ? kernel::turn(kernel::yAxis(), pi) : gp_Trsf();
    // The outline is in (axial x, radius) and is chamfered by c at its corners. Edge 5, from (xs,
    // d1/2 + R) to (xs + R, d1/2), gets bulge tan(π/8), a quarter-circle fillet. The quarter turn
    // about y lays the axis along z.
    const TopoDS_Shape body = kernel::placed(
        kernel::revolved(kernel::face({{x0, 0},
                                       {x0, Df / 2 - c},
                                       {x0 + c, Df / 2},
                                       {xs - c, Df / 2},
                                       {xs, Df / 2 - c},
                                       {xs, h.d1 / 2 + R},
                                       {xs + R, h.d1 / 2},
                                       {xe - c, h.d1 / 2},
                                       {xe, h.d1 / 2 - c},
                                       {xe, h.d / 2 + c},
                                       {xe - c, h.d / 2},
                                       {xe - c, 0},
                                       {x0, 0}},
                                      {{5, std::tan(pi / 8)}}),
                         kernel::xAxis()),
        faced * kernel::turn(kernel::yAxis(), pi / 2));
    kernel::Shapes tools;
    // Each tool is shifted, then turned about z, then given the body's facing turn.
    const auto jaw = [&](const TopoDS_Shape& tool, double x, double y, double angle) {
        tools.push_back(kernel::placed(tool, faced * kernel::turn(kernel::zAxis(), angle) * kernel::shift(x, y, 0)));
    };
    const TopoDS_Shape band = kernel::box(o, 2 * e, 2 * D, B + 0.0002);
    for (double angle : {0.0, pi / 3, -pi / 3})
        jaw(band, 0, 0, angle);
    // For the bench sizes, depth = 80 − 50 = 30.
    const double depth = h.L1 - h.L;
    const TopoDS_Shape slot = kernel::box(o, f, 2 * D, depth);
    jaw(slot, f / 2, 0, 0);
    jaw(slot, f / 2, 0, 2 * pi / 3);
    jaw(slot, -f / 2, 0, pi / 3);
    const TopoDS_Shape round = kernel::cylinder(o, starDiameter / 2, depth);
    // The round cuts sit at D/2 along y and are turned −30°, −150° and 90°, which places them 120°
    // apart.
    for (double angle : {-pi / 6, -5 * pi / 6, pi / 2})
        jaw(round, 0, D / 2, angle);
    // The bore and keyway are added without the facing turn.
    tools.push_back(kernel::cylinder(o, h.d / 2, 7 * h.L1));
    // floor is the keyway's depth measured from the axis. For example, 43.3 − 40/2 = 23.3, which
    // is 3.3 beyond the bore. Edges 1 and 3 round the floor corners with radius r.
    const double floor = h.dt - h.d / 2;
    tools.push_back(kernel::prism(kernel::face({{-h.b / 2, 0},
                                                {-h.b / 2, floor - h.r},
                                                {-h.b / 2 + h.r, floor},
                                                {h.b / 2 - h.r, floor},
                                                {h.b / 2, floor - h.r},
                                                {h.b / 2, 0},
                                                {-h.b / 2, 0}},
                                               {{1, -std::tan(pi / 8)}, {3, -std::tan(pi / 8)}}),
                                  keywaySense * 77 * h.dt));
    // A single cut takes every jaw, bore and keyway tool out of the body.
    return kernel::cut(body, tools);
}

void CouplingAssemblyKernel(benchmark::State& state)
{
    // Both halves are typed with the same nine values, which HalfSizes below repeats in the same
    // order. A change here must be made there too.
    const bench::Texts texts{{"Edit432", "80"},  {"Edit437", "50"}, {"Edit439", "40"}, {"Edit441", "100"},
                             {"Edit443", "5"},   {"Edit446", "40"}, {"Edit445", "43.3"}, {"Edit449", "12"},
                             {"Edit451", "0.4"}, {"Edit436", "80"}, {"Edit438", "50"}, {"Edit440", "40"},
                             {"Edit442", "100"}, {"Edit444", "5"},  {"Edit447", "40"}, {"Edit448", "43.3"},
                             {"Edit450", "12"},  {"Edit452", "0.4"}};
    const double pressVolume = bench::drawnVolume(&transmissions::createPanels, "Panel88", texts, "BitBtn84", nullptr,
                                                  {"RadioButton44", "RadioButton35"});
    const transmissions::CouplingRow& row = transmissions::couplingRows[8];
    const HalfSizes half{80, 50, 40, 100, 5, 40, 43.3, 12, 0.4};
    // The three solids are grouped, not fused.
    kernel::measure(state, pressVolume, [&] {
        // The first half-coupling takes its rounded cuts from the star's
        // thickness as the star left it, lowered; the second from the row.
        return compound({kernelStar(row), kernelHalfCoupling(row, half, row.H - 0.0002, false, -1),
                         kernelHalfCoupling(row, half, row.H, true, 1)});
    });
}

} // namespace

// Small groove counts run with benchmark's own iteration count.
BENCHMARK(DriveKernel)->Arg(3)->Arg(8)->Unit(benchmark::kMillisecond);
// Large groove counts run a single timed iteration each.
BENCHMARK(DriveKernel)->Arg(18)->Arg(36)->Arg(72)->Arg(144)->Arg(360)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(CouplingAssemblyKernel)->Arg(400)->Unit(benchmark::kMillisecond);

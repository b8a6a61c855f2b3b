// The bare kernel constructions of the slanted washer and the cotter pin:
// the primitives each press makes, placed as it places them, and its
// Booleans as one expression made in one run of the kernel. The press is
// drawn once for its volume, which the construction must make.
#include "parts/fasteners/fastener_panels.h"

#include "bench/kernel_bench.h"
#include "bench/panel_bench.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

using kernel::pi;

// GOST 10906 row 4, as the washer's benchmark types it.
constexpr double kB = 30, kd = 13, kS = 7.3, kh = 4, kR = 1.6;

// The washer: the sloped wedge on the box less the hole, then the 32
// rounding groups in their order, cut or united (the panel's own table),
// each run of cuts one Boolean, the unions one by one. The roundings touch
// one another tangentially, and the kernel gets them wrong when given many
// at once: one general fuse of all 37 solids gives cells inside out, and
// the union of the last 16 groups at once loses 51 of 4195 mm3.
TopoDS_Shape kernelSlantedWasher(double B, double d, double S, double h, double R)
{
    const double alpha = std::atan2((S - h) / B, 1.0);
    const double T = 7 * (S + h), through = B > T ? 2 * B : T;
    const double sa = std::sin(alpha), ca = std::cos(alpha);
    const double e = B / 2 - R, m = sa * (R - sa * R) / ca, k = sa * (sa * R + R) / ca;
    const double H1 = S - R - R / ca - k, H2 = H1 - (B - 2 * R) * sa / ca;
    const double edge = B - 2 * R, slope = (B - 2 * R) / ca;
    const double top = S - h / 2, bottomAxis = -h / 2 + R, slopeAxis = S / 2 - R / ca;
    const gp_Pnt o(0, 0, 0);

    kernel::Steps washer(kernel::box(o, B, B, h), kernel::Steps::Unions::OneByOne);
    washer.unite(kernel::placed(kernel::wedge(o, B, B, S - h), kernel::shift(0, 0, (S - h) / 2 + h / 2)));
    washer.cut(kernel::cylinder(o, d / 2, through));
    // A cylinder along Z through the origin, turned about an axis through
    // the origin, then moved to its centre.
    const auto cyl = [&](double r, double height, const gp_Pnt& axis, double angle, double x, double y, double z) {
        gp_Trsf turned;
        if (angle != 0)
            turned = kernel::rotate3D(o, axis, angle);
        return kernel::placed(kernel::cylinder(o, r, height), kernel::move(o, gp_Pnt(x, y, z)) * turned);
    };
    const gp_Pnt X(77, 0, 0), Y(0, 77, 0), none;
    const double halfPi = pi / 2;
    const auto box = [&](double a, double b, double c, double x, double y, double z) {
        return kernel::box(gp_Pnt(x, y, z), a, b, c);
    };
    const auto sphere = [&](double x, double y, double z) { return kernel::sphere(gp_Pnt(x, y, z), R); };
    const gp_Trsf edgeAlpha = kernel::rotate3D(gp_Pnt(-B / 2, 0, S - h / 2), gp_Pnt(-B / 2, 77, S - h / 2), alpha);
    const auto slopedBar = [&](double y) {
        return kernel::placed(kernel::box(gp_Pnt(0, y, top - R / 2), through, R, R), edgeAlpha);
    };
    // The thin-end corner cylinder stops at the sloped fillet of its side.
    const auto precut = [&](const TopoDS_Shape& corner, double side) {
        return kernel::cut(corner, {cyl(R, slope, Y, alpha - halfPi, 0, side * e, slopeAxis)});
    };

    washer.cut(cyl(R, through, X, halfPi, B / 2 + R * sa, 0, h / 2 + m));
    washer.unite(cyl(R, edge, X, halfPi, e, 0, h / 2 + m - R * ca));
    washer.cut(cyl(R * sa + R / ca, through, X, halfPi, -B / 2, 0, top));
    washer.unite(cyl(R, edge, X, halfPi, -e, 0, top - k - R * ca));
    washer.cut(box(R, through, R, -B / 2 + R / 2, 0, -h / 2 + R / 2));
    washer.cut(box(R, through, R, B / 2 - R / 2, 0, -h / 2 + R / 2));
    washer.cut(box(through, R, R, 0, B / 2 - R / 2, -h / 2 + R / 2));
    washer.cut(box(through, R, R, 0, -B / 2 + R / 2, -h / 2 + R / 2));
    washer.cut(slopedBar(B / 2 - R / 2));
    washer.cut(slopedBar(-B / 2 + R / 2));
    washer.unite(cyl(R, slope, Y, alpha - halfPi, 0, e, slopeAxis));
    washer.unite(cyl(R, slope, Y, alpha - halfPi, 0, -e, slopeAxis));
    washer.cut(box(R, R, through, -B / 2 + R / 2, -B / 2 + R / 2, 0));
    washer.cut(box(R, R, through, -B / 2 + R / 2, B / 2 - R / 2, 0));
    washer.cut(box(R, R, through, B / 2 - R / 2, B / 2 - R / 2, 0));
    washer.cut(box(R, R, through, B / 2 - R / 2, -B / 2 + R / 2, 0));
    washer.unite(cyl(R, edge, Y, -halfPi, 0, -e, bottomAxis));
    washer.unite(cyl(R, edge, Y, -halfPi, 0, e, bottomAxis));
    washer.unite(cyl(R, edge, X, -halfPi, e, 0, bottomAxis));
    washer.unite(cyl(R, edge, X, -halfPi, -e, 0, bottomAxis));
    washer.unite(cyl(R, H1, none, 0, -e, -e, H1 / 2 - h / 2 + R));
    washer.unite(cyl(R, H1, none, 0, -e, e, H1 / 2 - h / 2 + R));
    washer.unite(sphere(e, e, bottomAxis));
    washer.unite(sphere(e, -e, bottomAxis));
    washer.unite(sphere(-e, -e, bottomAxis));
    washer.unite(sphere(-e, e, bottomAxis));
    washer.unite(sphere(-e, e, top - k - R));
    washer.unite(sphere(-e, -e, top - k - R));
    washer.unite(precut(cyl(R, H2, none, 0, e, e, H2 / 2 - h / 2 + R), +1));
    washer.unite(precut(cyl(R, H2, none, 0, e, -e, H2 / 2 - h / 2 + R), -1));
    washer.unite(sphere(e, -e, H2 - h / 2 + R));
    washer.unite(sphere(e, e, H2 - h / 2 + R));
    return washer.make();
}

void SlantedWasherKernel(benchmark::State& state)
{
    kernel::measure(state,
                    bench::drawnVolume(&fasteners::createPanels, "Panel123",
                                       {{"Edit524", "30"}, {"Edit525", "13"}, {"Edit526", "7.3"}, {"Edit527", "4"},
                                        {"Edit528", "1.6"}},
                                       "SpeedButton16"),
                    [] { return kernelSlantedWasher(kB, kd, kS, kh, kR); });
}

// The cotter pin of the benchmark (wire 4 less 0.1, eye D 10, legs through
// a part L3 = 12 thick), its legs bent flat on the part's face or wrapped
// round the axle, pointed ends; the panel's construction, each piece cut
// to shape (as few Booleans as each allows) and the runs of unions and
// cuts on the pin one Boolean each. One general fuse of all the solids
// makes the same pin, but in 12 s.
class KernelPin {
public:
    KernelPin(double dw, double Lw) : dw_(dw), Lw_(Lw) {}

    struct Disc {
        acad::XY a, b;
        double bulge;
    };
    TopoDS_Shape rod(const Disc& p, double h) const { return kernel::prism(kernel::face({p.a, p.b, p.a}, {{0, p.bulge}}), h); }
    TopoDS_Shape prism(const std::vector<acad::XY>& outline, double h) const
    {
        return kernel::prism(kernel::face(outline), h);
    }
    TopoDS_Shape shaveTool(double side) const
    {
        const double s = 0.025 * side, far = -dw_ * side;
        return prism({{-dw_, s}, {dw_, s}, {dw_, far}, {-dw_, far}, {-dw_, s}}, 7 * Lw_);
    }
    TopoDS_Shape revolve(const Disc& p, double angle) const
    {
        const TopoDS_Shape f = kernel::face({p.a, p.b, p.a}, {{0, p.bulge}});
        return angle < 0 ? kernel::placed(kernel::revolved(f, kernel::xAxis(), -angle),
                                          kernel::turn(kernel::xAxis(), angle))
                         : kernel::revolved(f, kernel::xAxis(), angle);
    }
    // What a bend keeps: within dw/2 - 0.025 of its axis or beyond `outer`
    // (both cylinders placed with the bend's last move).
    TopoDS_Shape tubeTrim(const TopoDS_Shape& bend, const gp_Trsf& after, double outer) const
    {
        const gp_Pnt o(0, 0, 0);
        const TopoDS_Shape tube = kernel::cut(kernel::cylinder(o, outer, 7 * Lw_),
                                              {kernel::cylinder(o, dw_ / 2 - 0.025, 7 * Lw_)});
        return kernel::cut(bend, {kernel::placed(tube, after)});
    }

private:
    double dw_, Lw_;
};

std::vector<acad::XY> mirrored(std::vector<acad::XY> outline, double side, double shift)
{
    if (side < 0)
        for (acad::XY& p : outline)
            p.y = -(p.y + shift);
    return outline;
}

// A closed outline clipped to the rectangle x0..x1, y0..y1, closed again.
std::vector<acad::XY> clipped(const std::vector<acad::XY>& outline, double x0, double y0, double x1, double y1)
{
    using acad::XY;
    std::vector<XY> points(outline.begin(), outline.end() - 1);
    const auto clip = [&points](auto inside, auto cross) {
        std::vector<XY> kept;
        for (std::size_t k = 0; k < points.size(); ++k) {
            const XY a = points[k], b = points[(k + 1) % points.size()];
            const bool ina = inside(a) >= 0, inb = inside(b) >= 0;
            if (ina)
                kept.push_back(a);
            if (ina != inb)
                kept.push_back(cross(a, b));
        }
        points = std::move(kept);
    };
    const auto atX = [](double x) {
        return [x](XY a, XY b) { return XY{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
    };
    const auto atY = [](double y) {
        return [y](XY a, XY b) { return XY{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
    };
    clip([x0](XY p) { return p.x - x0; }, atX(x0));
    clip([x1](XY p) { return x1 - p.x; }, atX(x1));
    clip([y0](XY p) { return p.y - y0; }, atY(y0));
    clip([y1](XY p) { return y1 - p.y; }, atY(y1));
    points.push_back(points.front());
    return points;
}

TopoDS_Shape kernelCotterPin(bool flat)
{
    const double D = 10, L1 = 10, Lw = 19 + 0.0005, L2 = 2, dw = 4 - 0.1, L3 = 12;
    const double t = L1 - D / 2, R = D / 2 - dw / 2;
    const double Lr = Lw - L3 - pi * dw / 12;
    const gp_Pnt o(0, 0, 0);
    const KernelPin pin(dw, Lw);
    const double half = std::sin(pi / 4) / std::cos(pi / 4);
    const KernelPin::Disc upperRod{{-dw / 2, 0}, {dw / 2, 0}, -half}, lowerRod{{-dw / 2, 0}, {dw / 2, 0}, half};
    const KernelPin::Disc upperKnee{{-dw / 2, -dw / 2}, {dw / 2, -dw / 2}, -half};
    const KernelPin::Disc lowerKnee{{-dw / 2, dw / 2}, {dw / 2, dw / 2}, half};
    const KernelPin::Disc sideRod{{0, -dw / 2}, {0, dw / 2}, -half};
    struct Leg {
        double side;
        KernelPin::Disc rod, knee;
        double extra;
    };
    const Leg legs[2] = {{+1, upperRod, upperKnee, 0}, {-1, lowerRod, lowerKnee, L2}};
    const gp_Trsf toX = kernel::turn(kernel::yAxis(), pi / 2);

    kernel::Steps pinBody(kernel::torus(o, R, dw / 2));
    pinBody.bridgingHairGaps();
    pinBody.cut(kernel::cylinder(o, R + 0.025, 7 * Lw));
    const double psi = std::atan((D / 2) / std::sqrt(std::fabs((dw / 2) * (dw / 2) + t * t - (D / 2) * (D / 2)))) -
                       std::atan((dw / 2) / t);
    const double tanPsi = std::sin(psi) / std::cos(psi);
    pinBody.cut(kernel::placed(pin.prism({{0, 0}, {D / 2 * tanPsi, D / 2}, {7 * Lw, D / 2}, {7 * Lw, -D / 2},
                                          {D / 2 * tanPsi, -D / 2}, {0, 0}},
                                         7 * Lw),
                               kernel::shift(0, 0, -7 * Lw / 2)));
    // The transition stretches from the eye to the legs.
    for (const Leg& leg : legs) {
        const double s = leg.side;
        const double length =
            std::sqrt(std::pow(std::cos(psi) * D / 2 - dw / 2, 2) + std::pow(std::sin(psi) * D / 2 - t, 2));
        const gp_Trsf place = kernel::turn(kernel::zAxis(), -s * psi) * kernel::shift(0, s * R, 0) * toX;
        const TopoDS_Shape trim = kernel::placed(
            pin.prism({{0, -s * Lw}, {0, s * 0.025}, {Lw, s * 0.025}, {Lw, -s * Lw}, {0, -s * Lw}}, 7 * Lw),
            kernel::shift(0, 0, -7 * Lw / 2));
        pinBody.unite(kernel::cut(kernel::placed(pin.rod(leg.rod, length), place),
                                  {kernel::placed(pin.shaveTool(s), place), trim}));
    }
    // The straight legs through the part with their knees.
    for (const Leg& leg : legs) {
        const double s = leg.side;
        const gp_Trsf straight = kernel::shift(t, 0, 0) * toX;
        pinBody.unite(kernel::placed(kernel::cut(pin.rod(leg.rod, L3), {pin.shaveTool(s)}), straight));
        const gp_Trsf knee = kernel::shift(t + 0.0001, s * (dw / 2 - 0.0001), 0);
        pinBody.unite(pin.tubeTrim(kernel::placed(pin.revolve(leg.knee, s * psi), knee * toX), knee, D));
    }
    if (flat) {
        for (const Leg& leg : legs) {
            const double s = leg.side;
            const gp_Trsf knee = kernel::shift(t + L3 + 0.0001, s * (dw / 2 - 0.0001), 0);
            pinBody.unite(pin.tubeTrim(kernel::placed(pin.revolve(leg.knee, -s * pi / 2), knee * toX), knee, Lr));
        }
        for (const Leg& leg : legs) {
            const double s = leg.side;
            pinBody.unite(kernel::placed(pin.rod(sideRod, Lr + leg.extra),
                                         kernel::shift(t + L3 + dw / 2, s * dw / 2, 0) *
                                             kernel::turn(kernel::xAxis(), -s * pi / 2)));
        }
        const double sin30 = std::sin(pi / 6), cos30 = std::cos(pi / 6);
        const double X0 = t + L3 + dw / 4, Y0 = dw / 2 + Lr;
        const std::vector<acad::XY> cut{{X0, Y0},
                                        {X0 - dw * sin30, Y0 - dw * cos30},
                                        {X0 - dw * sin30, Y0 + dw},
                                        {X0 + dw * sin30, Y0 + dw},
                                        {X0 + dw * sin30, Y0 - dw * cos30},
                                        {X0, Y0}};
        for (const Leg& leg : legs)
            pinBody.cut(kernel::placed(pin.prism(mirrored(cut, leg.side, L2), Lw), kernel::shift(0, 0, -Lw / 2)));
        return pinBody.make();
    }

    // Wrapped round the axle.
    const double gamma = std::atan((dw + 0.05) / L3), alpha = std::atan((dw - 0.05) / L3), beta = std::atan(dw / L3);
    const gp_Pnt C(t + L3 / 2, 0, 0);
    const double rho = std::sqrt((dw / 2) * (dw / 2) + std::pow(L3 / 2 + 0.025, 2)) + dw / 2;
    const double theta[2] = {Lr / (L3 / 2 + dw / 2), (Lr + L2) / (L3 / 2 + dw / 2)};
    const auto aboutAxle = [&](double angle) { return kernel::rotate3D(C, gp_Pnt(C.X(), C.Y(), C.Z() + 77), angle); };
    const double Xr = t + L3 + dw / 4;
    const std::vector<acad::XY> outline{{Xr, dw / 2},
                                        {Xr - dw * std::cos(beta + pi / 3), dw / 2 - dw * std::sin(beta + pi / 3)},
                                        {-Lw, 7 * Lw},
                                        {7 * Lw, 7 * Lw},
                                        {Xr + dw * std::cos(pi / 3 - beta), dw / 2 - dw * std::sin(pi / 3 - beta)},
                                        {Xr, dw / 2}};
    const std::vector<acad::XY> cut = clipped(outline, Xr - 2 * dw, dw / 2 - 2 * dw, Xr + 2 * dw, dw / 2 + 2 * dw);
    // Each leg's bend and wrap, its end cut from them, then on the pin.
    for (int k = 0; k < 2; ++k) {
        const double s = legs[k].side, th = theta[k];
        const gp_Trsf knee = kernel::shift(t + L3 + 0.00001, s * (dw / 2 - 0.00001), 0);
        kernel::Steps end(pin.tubeTrim(kernel::placed(pin.revolve(legs[k].knee, -s * (pi / 2 + gamma)), knee * toX),
                                       knee, s > 0 ? Lr : D));
        const TopoDS_Shape outside = kernel::cut(kernel::cylinder(o, 7 * Lw, 7 * Lw), {kernel::cylinder(C, rho, 7 * Lw)});
        const TopoDS_Shape sector = kernel::placed(
            pin.prism({{C.X(), 0}, {7 * Lw, 0}, {C.X() + 7 * Lw * std::cos(th), s * 7 * Lw * std::sin(th)}, {C.X(), 0}},
                      Lw),
            aboutAxle(s * alpha) * kernel::shift(0, 0, -Lw / 2));
        end.bridgingHairGaps().unite(kernel::Steps(kernel::torus(C, rho, dw / 2)).cut(outside).common(sector).make());
        end.cut(kernel::placed(pin.prism(mirrored(cut, s, 0), Lw), aboutAxle(s * th) * kernel::shift(0, 0, -Lw / 2)));
        pinBody.unite(end.make());
    }
    return pinBody.make();
}

const bench::Texts kPin{{"Edit314", "10"}, {"Edit316", "10"}, {"Edit326", "19"},
                        {"Edit327", "2"},  {"Edit328", "4"},  {"Edit329", "12"}};

void CotterPinFlatFaceKernel(benchmark::State& state)
{
    kernel::measure(state,
                    bench::drawnVolume(&fasteners::createPanels, "Panel86", kPin, "BitBtn78", nullptr,
                                       {"RadioButton23", "RadioButton19"}),
                    [] { return kernelCotterPin(true); });
}

void CotterPinAxleKernel(benchmark::State& state)
{
    kernel::measure(state,
                    bench::drawnVolume(&fasteners::createPanels, "Panel86", kPin, "BitBtn78", nullptr,
                                       {"RadioButton22", "RadioButton19"}),
                    [] { return kernelCotterPin(false); });
}

} // namespace

BENCHMARK(SlantedWasherKernel)->Unit(benchmark::kMillisecond);
BENCHMARK(CotterPinFlatFaceKernel)->Unit(benchmark::kMillisecond);
BENCHMARK(CotterPinAxleKernel)->Unit(benchmark::kMillisecond);

// Ribbed caps and pipe couplings: a body of revolution with beads and N
// radial ribs with rounded tips and ends, one solid; and the rib alone.
#include "pipes_fixture.h"
#include "ribbed_volumes.h"

#include "parts/pipes/rib.h"

#include "acad/press_memory.h"

#include <QLabel>

#include <algorithm>

class Ribbed : public PipesTest {
protected:
    // Body: D 40, f 5, L 80, beads R3 6 with fillets R2 3; ribs h 14 over D1
    // 80 from z = 15 to 65.
    static constexpr double D = 40, F = 5, L = 80, R2 = 3, R3 = 6, L2 = 15;
    static constexpr Rib rib{D, F, 14, 80, 4, 2, 2, 5, 50};

    void coupling(const Rib& r, double n, double l2 = L2)
    {
        type("Panel89", {{"Edit371", num(r.D)},  {"Edit372", num(r.f)},  {"Edit373", num(L)},  {"Edit374", num(R2)},
                         {"Edit375", num(R3)},   {"Edit376", num(r.h)},  {"Edit377", num(r.D1)}, {"Edit378", num(r.R4)},
                         {"Edit379", num(r.R5)}, {"Edit380", num(r.R6)}, {"Edit381", num(l2)}, {"Edit382", num(r.L3)},
                         {"Edit383", num(r.alfaDeg)}, {"Edit384", num(n)}});
        press("Panel89", "BitBtn92");
    }
    void cap(const Rib& r, double n, double L1, double R1)
    {
        type("Panel87", {{"Edit358", num(r.D)},  {"Edit359", num(r.f)},  {"Edit355", num(L)},   {"Edit356", num(L1)},
                         {"Edit357", num(R1)},   {"Edit360", num(R2)},   {"Edit361", num(R3)},  {"Edit362", num(r.h)},
                         {"Edit364", num(r.D1)}, {"Edit365", num(r.R4)}, {"Edit366", num(r.R5)}, {"Edit367", num(r.R6)},
                         {"Edit363", num(r.alfaDeg)}, {"Edit369", num(r.L3)}, {"Edit368", num(L2)}, {"Edit370", num(n)}});
        press("Panel87", "BitBtn90");
    }
    // The angles (degrees, 0 to 360) of the ribs' flat tip faces at x² + y² = (D1/2)².
    std::vector<double> ribAngles(const acad::IAcad3DSolid& part, double D1)
    {
        std::vector<double> angles;
        for (const gp_Ax1& face : planeFaces(part.entity()->shape())) {
            const gp_Pnt c = face.Location();
            if (std::abs(std::hypot(c.X(), c.Y()) - D1 / 2) < 1e-6 && std::abs(face.Direction().Z()) < 1e-9) {
                double a = std::atan2(c.Y(), c.X()) * 180 / pi;
                angles.push_back(a < -1e-6 ? a + 360 : a);
            }
        }
        std::sort(angles.begin(), angles.end());
        return angles;
    }
};

TEST_F(Ribbed, CouplingWithFourRibsIsOneSolid)
{
    coupling(rib, 4);
    const auto part = onlyPart(52);
    expectBox(part, -40, -40, 0, 40, 40, L, 1e-6);
    EXPECT_NEAR(part.Volume(), couplingVolume(D, F, L, R2, R3) + 4 * ribVolume(rib), 1e-6 * part.Volume());
}

TEST_F(Ribbed, CapsWithSixRibs)
{
    // L - L1 = f: the outer corner concentric with the inner one; then a
    // deeper closed end and a rib with parallel flanks (alfa 0) and one
    // with sharp end corners (R4 0).
    struct Case {
        double L1, R1;
        Rib r;
    } cases[] = {
        {75, 4, rib},
        {70, 3, {D, F, 14, 80, 4, 2, 2, 0, 50}},
        {75, 4, {D, F, 14, 80, 0, 2, 2, 5, 50}},
    };
    for (const Case& c : cases) {
        clearDrawing();
        cap(c.r, 6, c.L1, c.R1);
        const auto part = onlyPart(52);
        EXPECT_NEAR(part.Volume(), capVolume(D, F, L, c.L1, c.R1, R2, R3) + 6 * ribVolume(c.r), 1e-6 * part.Volume())
            << c.L1 << " " << c.r.alfaDeg << " " << c.r.R4;
        EXPECT_EQ(ribAngles(part, c.r.D1).size(), 6u);
    }
}

TEST_F(Ribbed, RibsStandAtStepsOfAFullTurnOverN)
{
    struct Case {
        double n;
        std::vector<double> angles;
    } cases[] = {
        {6, {0, 60, 120, 180, 240, 300}},
        {4.5, {40, 80, 160, 240, 320}},
        {0.75, {120}}, // one rib at 480 degrees
        {-3, {240}},   // one rib turned by 120 degrees clockwise
    };
    for (const Case& c : cases) {
        clearDrawing();
        coupling(rib, c.n);
        const auto part = onlyPart(52);
        const std::vector<double> got = ribAngles(part, rib.D1);
        ASSERT_EQ(got.size(), c.angles.size()) << c.n;
        for (std::size_t k = 0; k < got.size(); ++k)
            EXPECT_NEAR(std::fmod(got[k] + 1e-6, 360) - 1e-6, c.angles[k], 1e-6) << c.n;
    }
}

TEST_F(Ribbed, Errors)
{
    // A bead no larger than its fillet: nothing drawn.
    type("Panel89", {{"Edit373", num(L)}, {"Edit374", num(R2)}, {"Edit375", num(R2)}, {"Edit371", num(D)},
                     {"Edit372", num(F)}});
    press("Panel89", "BitBtn92");
    EXPECT_EQ(errors, QStringList{"Floating point division by zero."});
    EXPECT_EQ(count(), 0);

    // No ribs, or a rib as wide as the wall: the body alone, uncoloured.
    struct Case {
        double h, n;
        const char* error;
    } cases[] = {
        {14, 0, "Floating point division by zero."},
        {50, 4, "Floating point division by zero."},
        {60, 4, "Invalid floating point operation."},
    };
    for (const Case& c : cases) {
        errors.clear();
        clearDrawing();
        Rib r = rib;
        r.h = c.h;
        coupling(r, c.n);
        EXPECT_EQ(errors, QStringList{c.error}) << c.h << " " << c.n;
        ASSERT_EQ(count(), 1);
        const auto body = checkedPart(item(0), 256);
        EXPECT_NEAR(body.Volume(), couplingVolume(D, F, L, R2, R3), 1e-6 * body.Volume());
    }
}

// A press that ends in a fault leaves the bank as the last sound press left
// it: the bead angle (Dim13) of a bead smaller than its fillet, and the
// rib's half-angle (Dim23) of a rib wider than the wall, are never stored.
TEST_F(Ribbed, AFaultedPressLeavesNoNonFiniteValueInTheBank)
{
    coupling(rib, 4);
    ASSERT_TRUE(errors.isEmpty());
    const double alfa = rib.alfaDeg * pi / 180, phi = std::asin(rib.h / (2 * (D / 2 + F)));
    EXPECT_NEAR(fields().Dim13, alfa, 1e-12);
    EXPECT_NEAR(fields().Dim23, phi, 1e-12);

    // The bead: R2 6 over R3 3.
    type("Panel89", {{"Edit374", num(R3)}, {"Edit375", num(R2)}});
    press("Panel89", "BitBtn92");
    EXPECT_EQ(errors, QStringList{"Invalid floating point operation."});
    EXPECT_NEAR(fields().Dim13, alfa, 1e-12);
    EXPECT_NEAR(fields().Dim23, phi, 1e-12);

    // The rib: h 60 over a wall of radius 25; the body is drawn before it.
    errors.clear();
    Rib wide = rib;
    wide.h = 60;
    coupling(wide, 4);
    EXPECT_EQ(errors, QStringList{"Invalid floating point operation."});
    EXPECT_NEAR(fields().Dim23, phi, 1e-12);
    for (int k = 0; k < 36; ++k)
        EXPECT_TRUE(std::isfinite(fields().Dim(k))) << "Dim" << k;
}

TEST_F(Ribbed, RibAloneLeavesItsSizesAndStandsInPlace)
{
    acad::WorkingFields& w = fields();
    w.Dim00 = D, w.Dim05 = F, w.Dim01 = rib.h, w.Dim12 = rib.D1, w.Dim09 = rib.R6, w.Dim08 = rib.R5;
    w.Dim13 = rib.alfaDeg * pi / 180, w.Dim11 = rib.L3, w.Dim16 = L2, w.Dim07 = rib.R4;
    w.AxisPoint = acad::AcadPoint(1, 2, 3);
    pipes::Ship(w);
    EXPECT_EQ(count(), 1);
    const auto first = checkedPart(w.ToolSolid, 256);
    const double rho = D / 2 + F, phi = std::asin(rib.h / (2 * rho));
    EXPECT_NEAR(w.Dim23, phi, 1e-12);
    EXPECT_NEAR(first.Volume(), ribVolume(rib) + rho * rho * (phi - std::sin(phi) * std::cos(phi)) * rib.L3, 1e-6 * first.Volume());
    acad::AcadPoint lo, hi;
    first.GetBoundingBox(lo, hi);
    EXPECT_NEAR(lo[0], rho * std::cos(phi), 1e-6);
    EXPECT_NEAR(hi[0], 40, 1e-6);
    EXPECT_NEAR(lo[2], L2, 1e-6);
    EXPECT_NEAR(hi[2], L2 + rib.L3, 1e-6);
    EXPECT_NEAR(lo[1], -hi[1], 1e-6);
    EXPECT_EQ(w.AxisPoint[0], 1);
    EXPECT_EQ(w.AxisPoint[2], 3);
    // Its sizes unchanged: the next rib is the same.
    const double v = first.Volume();
    pipes::Ship(w);
    EXPECT_NEAR(w.ToolSolid.Volume(), v, 1e-9 * v);
    EXPECT_EQ(w.Dim13, rib.alfaDeg * pi / 180);
    EXPECT_EQ(w.Dim07, rib.R4);
}

TEST_F(Ribbed, EditsStandInThreeRowsUnderThePicture)
{
    struct Case {
        const char *panel, *edit;
        int left, top;
    } cases[] = {
        {"Panel87", "Edit358", 32, 340},  {"Panel87", "Edit357", 432, 340}, {"Panel87", "Edit361", 32, 368},
        {"Panel87", "Edit367", 532, 368}, {"Panel87", "Edit368", 32, 396},  {"Panel87", "Edit369", 132, 396},
        {"Panel87", "Edit363", 232, 396}, {"Panel87", "Edit370", 532, 396}, {"Panel89", "Edit371", 32, 340},
        {"Panel89", "Edit376", 532, 340}, {"Panel89", "Edit382", 532, 368},
        {"Panel89", "Edit383", 132, 396}, {"Panel89", "Edit384", 532, 396},
    };
    for (const Case& c : cases)
        EXPECT_EQ(edit(c.panel, c.edit)->geometry(), QRect(c.left, c.top, 53, 25)) << c.edit;
    // The label "D1 =" at the panel's left edge takes one pixel of its edit.
    EXPECT_EQ(edit("Panel89", "Edit377")->geometry(), QRect(33, 368, 52, 25));
    for (const auto& [p, b] : {std::pair{"Panel87", "BitBtn90"}, std::pair{"Panel89", "BitBtn92"}}) {
        const QRect g = control<QAbstractButton>(p, b)->geometry();
        EXPECT_EQ(g.left(), 532);
        EXPECT_EQ(g.size(), QSize(53, 25));
    }
    EXPECT_EQ(control<QWidget>("Panel87", "Image41")->geometry(), QRect(4, 40, 581, 293));
    EXPECT_EQ(control<QWidget>("Panel89", "Image42")->geometry(), QRect(4, 32, 584, 293));
    EXPECT_EQ(control<QLabel>("Panel89", "Edit384Label")->text(),
              QString::fromUtf8("Число ребер, . . . . . . . . . . . . . . .N ="));
    EXPECT_EQ(control<QLabel>("Panel89", "Edit384Label")->geometry().right(), 529) << "ends before its edit";
}

// Ribs 6 wide on a wall of radius 16.7 overlap from 18 ribs on, each with
// more of its neighbours the more there are; thin ribs on a wide coupling
// stay apart up to 360. Every count makes one solid of the ribs' union.
namespace {

const Rib overlapping{26.4, 3.5, 6, 40, 2, 1, 1, 5, 24};
const Rib apart{200, 8, 1.5, 230, 1, 0.2, 0.3, 1, 100};

} // namespace

class RibbedCounts : public Ribbed {
protected:
    // The coupling of the rib's bore and wall, L 40 (160 for a wide bore)
    // with beads R3 2.5 (6) and fillets R2 1 (3), ribs from L2 8 (30).
    void wideOrNarrowCoupling(const Rib& r, double n)
    {
        const bool wide = r.D > 100;
        type("Panel89", {{"Edit371", num(r.D)},  {"Edit372", num(r.f)},  {"Edit373", num(wide ? 160 : 40)},
                         {"Edit374", num(wide ? 3 : 1)}, {"Edit375", num(wide ? 6 : 2.5)}, {"Edit376", num(r.h)},
                         {"Edit377", num(r.D1)}, {"Edit378", num(r.R4)}, {"Edit379", num(r.R5)},
                         {"Edit380", num(r.R6)}, {"Edit381", num(wide ? 30 : 8)}, {"Edit382", num(r.L3)},
                         {"Edit383", num(r.alfaDeg)}, {"Edit384", num(n)}});
        press("Panel89", "BitBtn92");
    }
    void expectOneSolid(const acad::IAcad3DSolid& part, double volume)
    {
        int solids = 0;
        for (TopExp_Explorer e(part.entity()->shape(), TopAbs_SOLID); e.More(); e.Next())
            ++solids;
        EXPECT_EQ(solids, 1);
        EXPECT_NEAR(part.Volume(), volume, 1e-6 * volume);
        // The program and its workers held less than 2 GB for it.
        EXPECT_LT(acad::press::lastPeakBytes(), 2e9);
    }
};

// A count that is not whole places one more rib past the full turn, between
// the first two: 72 ribs for 71.5.
TEST_F(RibbedCounts, OverlappingRibsOfACouplingAreTheirUnion)
{
    for (double n : {24.0, 72.0, 71.5}) {
        SCOPED_TRACE(n);
        clearDrawing();
        wideOrNarrowCoupling(overlapping, n);
        expectOneSolid(onlyPart(52), couplingVolume(26.4, 3.5, 40, 1, 2.5) + ribsVolume(overlapping, n));
    }
}

TEST_F(RibbedCounts, ThreeHundredSixtyOverlappingRibsOfACouplingAreTheirUnion)
{
    wideOrNarrowCoupling(overlapping, 360);
    expectOneSolid(onlyPart(52), couplingVolume(26.4, 3.5, 40, 1, 2.5) + ribsVolume(overlapping, 360));
}

TEST_F(RibbedCounts, OverlappingRibsOfACapAreTheirUnion)
{
    Rib r = overlapping;
    r.L3 = 18;
    type("Panel87", {{"Edit358", dec("26.4")}, {"Edit359", dec("3.5")}, {"Edit355", "32"},  {"Edit356", dec("28.5")},
                     {"Edit357", "2"},  {"Edit360", "1"},  {"Edit361", dec("2.5")}, {"Edit362", "6"},
                     {"Edit364", "40"}, {"Edit365", "2"},  {"Edit366", "1"},        {"Edit367", "1"},
                     {"Edit363", "5"},  {"Edit368", "8"},  {"Edit369", "18"},       {"Edit370", "144"}});
    press("Panel87", "BitBtn90");
    expectOneSolid(onlyPart(52), capVolume(26.4, 3.5, 32, 28.5, 2, 1, 2.5) + ribsVolume(r, 144));
}

TEST_F(RibbedCounts, ThinRibsStandApartUpTo360)
{
    for (int n : {144, 360}) {
        clearDrawing();
        wideOrNarrowCoupling(apart, n);
        expectOneSolid(onlyPart(52), couplingVolume(200, 8, 160, 3, 6) + n * ribVolume(apart));
    }
}

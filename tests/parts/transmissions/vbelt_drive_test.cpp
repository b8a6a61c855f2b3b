// The drive in 3D from the boxes of page 5: two grooved pulleys and one belt
// per groove. Volumes are worked by Pappus from the outlines of the groove
// tool and the belt section as the page's sizes give them.
#include "vbelt_fixture.h"

#include <cmath>

namespace {

// The groove of section А with γ = 38°, at pitch diameter d: lower and upper tool.
double grooveVolume(double d)
{
    // These are the sizes sectionA types on page 5: Lp 11, H 8.7, b 3.3, f 10, r 1. The outline
    // runs with x along the axis and y as the radius.
    const double Lp = 11, H = 8.7, b = 3.3, f = 10, r = 1, g = 38 * deg;
    // k is the run of a flank per unit of depth; over H = 8.7 with γ 38°, each flank moves in by
    // 8.7·tan 19° ≈ 2.996.
    const double k = std::tan(g / 2);
    // This is the groove's trapezoid under the pitch line: Lp wide at d/2 and narrower by 2·H·k at
    // the bottom, closed by repeating its first vertex.
    const std::vector<Vertex> lower = {
        {f - Lp / 2, d / 2}, {f - Lp / 2 + H * k, d / 2 - H}, {f + Lp / 2 - H * k, d / 2 - H}, {f + Lp / 2, d / 2}, {f - Lp / 2, d / 2}};
    // Above the pitch line the flanks go on out to the rim at d/2 + b; yT is where the rounding of
    // radius r at the rim edge starts on the flank.
    const double xL = f - Lp / 2 - b * k, yT = d / 2 + b - r + r * std::sin(g / 2);
    // xT is the flank's x at yT, and xR is where the rounding meets the rim face, r·tan(π/4 − γ/4)
    // further from the groove centre than xL.
    const double xT = xL + k * (d / 2 + b - yT), xR = xL - r * std::tan(pi / 4 - g / 4);
    // The rounding turns through π/2 − γ/2, from the flank to the rim face; a bulge is the tangent
    // of a quarter of that angle, as areaAndMoment reads it.
    const double q = std::tan((pi / 2 - g / 2) / 4);
    // The right side of this outline mirrors the left about x = f.
    const std::vector<Vertex> upper = {{f + Lp / 2, d / 2}, {f - Lp / 2, d / 2},       {xT, yT, q}, {xR, d / 2 + b},
                                       {2 * f - xR, d / 2 + b, q}, {2 * f - xT, yT}, {f + Lp / 2, d / 2}};
    // By Pappus a revolved outline's volume is 2π times its first moment about the axis; fabs
    // drops the sign that the vertex order gives.
    return 2 * pi * (std::fabs(areaAndMoment(lower).second) + std::fabs(areaAndMoment(upper).second));
}

// The belt section of section А (h 8, Yo 2.8, β 40°) at pitch radius R.
std::vector<Vertex> beltSection(double R)
{
    // At the pitch line the belt is 0.0002 narrower than the groove's Lp; k is the tangent of half
    // the belt angle of 40°.
    const double Lq = 11 - 0.0002, Yo = 2.8, h = 8, f = 10, k = std::tan(20 * deg);
    // right is the top right corner, wider than the pitch line by Yo·k.
    const double right = f + Lq / 2 + Yo * k;
    // The outline goes up the left flank, across the top on an arc of 4·10° = 40° (bulge −tan
    // 10°), down the right flank by h, along the base and back; the base's left end mirrors its
    // right about x = f.
    return {{f - Lq / 2, R}, {f - Lq / 2 - Yo * k, R + Yo, -std::tan(10 * deg)}, {right, R + Yo}, {right - h * k, R + Yo - h},
            {2 * f - (right - h * k), R + Yo - h}, {f - Lq / 2, R}};
}

} // namespace

class VBeltDriveTest : public VBeltTest {
protected:
    // Section А on page 5 with γ 38 and the example's diameters and angles.
    void sectionA(double z)
    {
        // Types page 5 directly without running the calculation; the decimal texts go through dec
        // so that they match the separator in force.
        put({{"Edit470", num(125)}, {"Edit471", num(250)}, {"Edit483", dec("324.456")}, {"Edit495", num(z)},
             {"Edit505", dec("11.000")}, {"Edit506", dec("8.700")}, {"Edit507", dec("3.300")}, {"Edit508", dec("10.000")},
             {"Edit509", dec("15.000")}, {"Edit510", dec("1.000")}, {"Edit511", num(38)}, {"Edit512", dec("156.884")},
             {"Edit513", dec("203.116")}, {"Edit515", dec("8.000")}, {"Edit516", dec("2.800")}});
    }
    static double pulleyVolume(double d, int grooves, double width)
    {
        // The rim radius is d/2 + b, so 125 gives 65.8 and 250 gives 128.3, the extents that the
        // boxes below expect.
        const double R = d / 2 + 3.3;
        // A solid cylinder of the rim width, less one revolved groove per belt.
        return pi * R * R * width - grooves * grooveVolume(d);
    }
};

TEST_F(VBeltDriveTest, StartValuesOfPageFive)
{
    // The groove angle starts empty and must be typed; Edit514 starts at 40.
    expectTexts({{"Edit511", ""}, {"Edit514", "40"}, {"Edit518", "0"}, {"Edit519", "0"}, {"Edit520", "0"}, {"Edit521", "0"}});
}

TEST_F(VBeltDriveTest, ThreeBeltsOnSectionA)
{
    sectionA(3);
    pressOn("BitBtn112");
    ASSERT_TRUE(errors.empty()) << errors.front().toStdString();
    // The two pulleys come first, then one belt per groove.
    ASSERT_EQ(count(), 5);
    // The width is (z − 1)·15 + 2·10: the groove pitch from Edit509, plus the edge distance f on
    // each side.
    const double W = 2 * 15 + 2 * 10, a = 324.456;
    auto small = checkedPart(item(0), 52);
    auto large = checkedPart(item(1), 42);
    // The pulley axis runs along x from 0 to W, and the large pulley sits a further along y.
    expectBox(small, 0, -65.8, -65.8, W, 65.8, 65.8, 1e-4);
    expectBox(large, 0, a - 128.3, -128.3, W, a + 128.3, 128.3, 1e-4);
    EXPECT_NEAR(small.Volume(), pulleyVolume(125, 3, W), 1e-6 * small.Volume());
    EXPECT_NEAR(large.Volume(), pulleyVolume(250, 3, W), 1e-6 * large.Volume());
    // Belt k sits in groove k: the section spans 3.48 to 16.52 about x = 10 + 15(k - 1).
    const double halfWidth = (11 - 0.0002) / 2 + 2.8 * std::tan(20 * deg);
    for (int k = 0; k < 3; ++k) {
        auto belt = checkedPart(item(2 + k), 156);
        acad::AcadPoint lo, hi;
        belt.GetBoundingBox(lo, hi);
        // Groove k is centred at f + 15·k, and the belt's widest span is its top width.
        EXPECT_NEAR(lo[0], 10 + 15 * k - halfWidth, 1e-4);
        EXPECT_NEAR(hi[0], 10 + 15 * k + halfWidth, 1e-4);
        EXPECT_GT(belt.Volume(), 0);
    }
    EXPECT_EQ(fields().ModeFlag, 3);
}

TEST_F(VBeltDriveTest, BeltSectionAndItsClosedVolume)
{
    // The section is the trapezoid of the belt's angle plus the segment of its outer face.
    const double area = areaAndMoment(beltSection(0)).first;
    // The top width is 13.038 and the base 7.215, so the trapezoid is (13.038 + 7.215)/2·8 ≈
    // 81.01, and the 40° segment adds about 10.05.
    const double Lq = 11 - 0.0002, k = std::tan(20 * deg), outer = Lq + 2 * 2.8 * k, inner = outer - 2 * 8 * k;
    const double theta = 40 * deg, chord = outer, radius = chord / (2 * std::sin(theta / 2));
    EXPECT_NEAR(std::fabs(area), (outer + inner) / 2 * 8 + radius * radius / 2 * (theta - std::sin(theta)), 1e-9);

    // Equal pulleys with half wraps: the arcs and the branches close exactly.
    sectionA(1);
    // With equal diameters, a = 400 and wraps of 180° each, the belt is two half turns joined by
    // two straight runs of length a.
    put({{"Edit470", num(125)}, {"Edit471", num(125)}, {"Edit483", num(400)}, {"Edit512", num(180)}, {"Edit513", num(180)}});
    pressOn("BitBtn112");
    ASSERT_TRUE(errors.empty()) << errors.front().toStdString();
    ASSERT_EQ(count(), 3);
    auto belt = checkedPart(item(2), 156);
    // This is the moment about the axis of the section at pitch radius 62.5, the radius on which
    // both half turns lie.
    const double M = std::fabs(areaAndMoment(beltSection(62.5)).second);
    // Two half turns make a full turn, giving 2π·M, and the two runs each add area·400.
    EXPECT_NEAR(belt.Volume(), 2 * pi * M + 2 * std::fabs(area) * 400, 1e-6 * belt.Volume());
    // Outermost: the top of the outer face's arc, its sagitta above R + Yo.
    const double top = 62.5 + 2.8 + std::tan(10 * deg) * outer / 2;
    // Across x the belt spans its top width about f; along y and z it reaches the top of the arc
    // on both pulleys.
    expectBox(belt, 10 - outer / 2, -top, -top, 10 + outer / 2, 400 + top, top, 1e-4);
}

TEST_F(VBeltDriveTest, BeltClosesOnTheExactTangentAngles)
{
    // The exact tangent gives φ = asin(62.5/324.456) ≈ 11.11°, so the wraps are about 157.79° and
    // 202.21° rather than the 156.884 and 203.116 typed by sectionA.
    const double a = 324.456, phi = std::asin((125 - 62.5) / a);
    sectionA(1);
    put({{"Edit512", num(180 - 2 * phi / deg)}, {"Edit513", num(180 + 2 * phi / deg)}});
    pressOn("BitBtn112");
    ASSERT_TRUE(errors.empty()) << errors.front().toStdString();
    ASSERT_EQ(count(), 3);
    auto belt = checkedPart(item(2), 156);
    const double area = std::fabs(areaAndMoment(beltSection(0)).first);
    // Each arc revolves by its wrap angle times its moment, and each straight run has the tangent
    // length a·cos φ.
    const double expected = (pi - 2 * phi) * std::fabs(areaAndMoment(beltSection(62.5)).second) +
                            (pi + 2 * phi) * std::fabs(areaAndMoment(beltSection(125)).second) +
                            2 * area * a * std::cos(phi);
    EXPECT_NEAR(belt.Volume(), expected, 1e-6 * expected);
}

TEST_F(VBeltDriveTest, OneBeltAndAFractionalCount)
{
    // A fractional count is drawn with as many grooves and belts as the second value gives: 2.5
    // gives three.
    for (auto [z, grooves] : {std::pair{1.0, 1}, {2.5, 3}}) {
        SCOPED_TRACE(z);
        // Clearing limits count() to this round's items.
        clearDrawing();
        sectionA(z);
        pressOn("BitBtn112");
        ASSERT_TRUE(errors.empty()) << errors.front().toStdString();
        ASSERT_EQ(count(), 2 + grooves);
        // z 2.5 gives W = 42.5; the third groove's centre sits at 40, so its top runs past the
        // face.
        const double W = (z - 1) * 15 + 20;
        auto small = checkedPart(item(0), 52);
        expectBox(small, 0, -65.8, -65.8, W, 65.8, 65.8, 1e-4);
        if (grooves == 1) {
            EXPECT_NEAR(small.Volume(), pulleyVolume(125, 1, W), 1e-6 * small.Volume());
        } else {
            // The third groove runs out over the narrower rim's face.
            EXPECT_LT(small.Volume(), pulleyVolume(125, 2, W));
            EXPECT_GT(small.Volume(), pulleyVolume(125, 3, W));
        }
        for (int k = 0; k < grooves; ++k)
            checkedPart(item(2 + k), 156);
    }
}

TEST_F(VBeltDriveTest, EverySectionOfTheTableDrawsValidSolids)
{
    const char* radios[] = {"RadioButton45", "RadioButton46", "RadioButton47", "RadioButton48", "RadioButton49",
                            "RadioButton52", "RadioButton53", "RadioButton54", "RadioButton55"};
    for (const char* radio : radios) {
        SCOPED_TRACE(radio);
        clearDrawing();
        // These values are put before BitBtn108 reads them together with the chosen section; the
        // section's own sizes then come from its table row.
        put({{"Edit485", dec("7.540")}, {"Edit470", num(200)}, {"Edit486", dec("1.12")}, {"Edit473", dec("9.425")},
             {"Edit487", dec("0.95")}, {"Edit488", num(0.8)}});
        choose(radio);
        pressOn("BitBtn108");
        put({{"Edit471", num(400)}, {"Edit483", num(600)}, {"Edit495", num(2)}, {"Edit511", num(38)},
             {"Edit512", dec("160.000")}, {"Edit513", dec("200.000")}});
        pressOn("BitBtn112");
        ASSERT_TRUE(errors.empty()) << errors.front().toStdString();
        // z 2 gives two pulleys and two belts.
        ASSERT_EQ(count(), 4);
        checkedPart(item(0), 52);
        checkedPart(item(1), 42);
        checkedPart(item(2), 156);
        checkedPart(item(3), 156);
    }
}

TEST_F(VBeltDriveTest, GrooveAngleMustBeTypedAndBeltBoxesAreReadAfterThePulleys)
{
    sectionA(2);
    put({{"Edit511", ""}});
    pressOn("BitBtn112");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors.front(), notAFloat(""));
    // An empty γ stops the press before any solid is drawn.
    EXPECT_EQ(count(), 0);

    errors.clear();
    sectionA(2);
    put({{"Edit516", ""}});
    pressOn("BitBtn112");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors.front(), notAFloat(""));
    // An empty Yo fails only after both pulleys are drawn, so the belt boxes are read after the
    // pulleys, and the pulleys stay in the drawing.
    ASSERT_EQ(count(), 2);
    checkedPart(item(0), 52);
    checkedPart(item(1), 42);
}

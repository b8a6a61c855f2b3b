// The shoulders' stretches alone, the girdle centre of the initial pose in
// the bank and a small seed ball at it: the joint (ball and rod) with its
// cap, the skin tables, and the skin's capsules from their anchors on the
// trunk towards the targets that the girdle angles turn. Sizes worked out by
// hand from the joint's, the cap's and the capsules' construction.
#include "figure/assembly.h"
#include "figure/shoulders.h"
#include "figure/stretches.h"

#include "figure_fixture.h"

#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepClass3d_SolidClassifier.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <TopExp_Explorer.hxx>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using figure::Shoulder;
using figure::SkinBand;
using figure::SkinRow;

constexpr double deg = pi / 180;

const acad::Colour kOveralls = acad::Colour::fromRgb(10, 20, 30);
const acad::Colour kTurtleneck = acad::Colour::fromRgb(40, 50, 60);

class Shoulders : public FigureTest {
protected:
    // The part of the stretch run on a fresh drawing holding only a seed
    // ball of radius 1 at the girdle centre; the colours typed apart.
    void run(const Texts& body, const std::function<void(figure::Assembly&)>& part, const Texts& colours = {})
    {
        initialPose();
        type("Panel59", body);
        type("Panel60", {{"Edit208", "10"}, {"Edit279", "20"}, {"Edit284", "30"},
                         {"Edit290", "40"}, {"Edit209", "50"}, {"Edit289", "60"}});
        type("Panel60", colours);
        runStretch([&](figure::Assembly& a) {
            acad::WorkingFields& f = fields();
            f.Dim05 = 0, f.Dim06 = 561 * a.s(), f.Dim09 = 0;
            f.BodySolid = f.ModelSpace().AddSphere(acad::AcadPoint(0, 561 * a.s(), 0), 1);
            part(a);
        });
    }
    acad::SolidEntity& body() { return static_cast<acad::SolidEntity&>(*item(0).entity()); }

    // The colour of the body's face through the point.
    acad::Colour colourAt(const gp_Pnt& p)
    {
        const TopoDS_Shape vertex = BRepBuilderAPI_MakeVertex(p).Vertex();
        for (TopExp_Explorer e(body().body.shape(), TopAbs_FACE); e.More(); e.Next()) {
            BRepExtrema_DistShapeShape d(vertex, e.Current());
            if (d.IsDone() && d.Value() < 1e-6)
                return body().faceColour(e.Current());
        }
        ADD_FAILURE() << "no face through (" << p.X() << ", " << p.Y() << ", " << p.Z() << ")";
        return {};
    }
};

// The rod with its end balls, and what the cap (a cylinder of radius 73 on
// a little more than half a turn, 65 long) adds over the rod's radius 70.
double jointAndCapVolume(double s)
{
    const double rod = pi * 70 * 70 * 190.64 + 4 * pi / 3 * std::pow(70, 3);
    const double cap = 181.8 / 360 * pi * (73 * 73 - 70 * 70) * 65;
    return (rod + cap) * s * s * s;
}

} // namespace

// ---------------------------------------------------------------------------
// The skin tables.

TEST(SkinTables, BandsOfEachSide)
{
    struct Side {
        Shoulder side;
        double sign;
        std::vector<std::size_t> sizes;
    };
    const Side sides[] = {{Shoulder::Right, -1, {41, 41, 61, 50, 50, 41, 41}},
                          {Shoulder::Left, 1, {41, 41, 63, 50, 50, 41, 41}}};
    for (const Side& s : sides) {
        const std::vector<SkinBand>& bands = figure::skinBands(s.side);
        ASSERT_EQ(bands.size(), 7u);
        std::size_t total = 0;
        for (std::size_t b = 0; b < bands.size(); ++b) {
            const SkinBand& band = bands[b];
            EXPECT_EQ(band.name, static_cast<char>('A' + b));
            EXPECT_EQ(band.rows.size(), s.sizes[b]) << band.name;
            EXPECT_EQ(band.shortReach, band.name == 'D' || band.name == 'E') << band.name;
            const bool overalls = band.name == 'A' || band.name == 'B' || band.name == 'D' || band.name == 'E';
            EXPECT_EQ(band.colour, overalls ? figure::PoseColour::Overalls : figure::PoseColour::Turtleneck);
            for (const SkinRow& r : band.rows) {
                EXPECT_EQ(r.y0, 396);
                EXPECT_EQ(r.y1, 0);
                EXPECT_NE(r.x1, 0);
                EXPECT_GT(r.x0 * s.sign, 0);
                EXPECT_GT(r.x1 * s.sign, 0);
            }
            total += band.rows.size();
        }
        EXPECT_EQ(total, s.side == Shoulder::Right ? 325u : 327u);
    }
}

TEST(SkinTables, RowsByTheirRules)
{
    struct Case {
        Shoulder side;
        char band;
        int row; // from 1
        double x0, z0, x1, z1;
    };
    const Shoulder R = Shoulder::Right, L = Shoulder::Left;
    const Case cases[] = {
        // Steps between the given rows; row 13 breaks them.
        {R, 'A', 2, -159.4, 82.18, -151.25, 69},
        {R, 'A', 41, -104, 110.5, -111.25, 69},
        {R, 'A', 13, -137.5, 97.1, -139.25, 69},
        {L, 'A', 1, 161.5, 80.6, 152.5, 69},
        {L, 'A', 6, 151, 88.5, 146.25, 69},
        // The back band mirrors the front one, row 13 as well.
        {R, 'B', 13, -137.5, -97.1, -139.25, -69},
        {L, 'B', 28, 120.85, -105.8, 125, -69},
        // The armpit fan: the centre, then pairs at +z and -z.
        {R, 'C', 1, -194, 0, -193, 0},
        {R, 'C', 3, -193.5, -2.5, -192.4, -2.5},
        {R, 'C', 54, -175.5, 62.2, -154.5, 65.5},
        {R, 'C', 55, -175.5, -60.2, -154.5, -65.5},
        {L, 'C', 1, 169.5, -71, 152.5, -67.5},
        {L, 'C', 2, 169.5, 71, 152.5, 67.5},
        {L, 'C', 3, 194, 0, 193, 0},
        {L, 'C', 63, 171, -68.8, 153, -67},
        // The upper bands: the first rows apart, then steps of 2.5 to the
        // centre line, which x1 keeps off.
        {R, 'D', 1, -121.9395, 103, -111.25, 65},
        {R, 'D', 3, -120, 105, -111.25, 75},
        {R, 'D', 10, -107.5, 111.5, -100, 90},
        {R, 'D', 21, -80, 113.93, -72.5, 94.5},
        {R, 'D', 50, -7.5, 113.93, -1e-8, 102.5},
        {R, 'E', 3, -120, -105, -111.5, -75},
        {R, 'E', 10, -107.5, -111.25, -100, -90},
        {L, 'D', 12, 102.5, 112.25, 95, 92},
        {L, 'E', 4, 120, -106.25, 111.25, -80.2},
        // The centre bands.
        {R, 'F', 1, -107.5, -111, -99.5, -65},
        {R, 'F', 2, -105, -111, -97.5, -65},
        {R, 'F', 41, -7.5, -111, -0.001, -65},
        {R, 'G', 1, -107.5, 111, -99.75, 65},
        {L, 'F', 1, 107.25, -111, 99, -65},
        {L, 'G', 1, 107.7, 111, 98.5, 65},
        {L, 'G', 41, 7.5, 111, 0.01, 65},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.side == R ? "right " : "left ") + c.band + std::to_string(c.row));
        const SkinRow& r = figure::skinBands(c.side)[c.band - 'A'].rows.at(c.row - 1);
        EXPECT_NEAR(r.x0, c.x0, 1e-9);
        EXPECT_NEAR(r.z0, c.z0, 1e-9);
        EXPECT_NEAR(r.x1, c.x1, 1e-12);
        EXPECT_NEAR(r.z1, c.z1, 1e-9);
    }
}

// The left table is the right one with x reversed but for a list of values
// (the left's first pair of the armpit fan comes on top).
TEST(SkinTables, LeftDiffersFromTheRightMirroredOnlyWhereListed)
{
    enum Cell { X0, Z0, X1, Z1 };
    struct Difference {
        char band;
        int leftRow;
        Cell cell;
        double left, right; // the right's value with x reversed
    };
    const Difference differences[] = {
        {'B', 28, X0, 120.85, 120.9},  {'C', 5, X1, 192.35, 192.4},  {'C', 6, X1, 193.25, 192.3},
        {'C', 53, Z0, -57.75, -57.5},  {'D', 3, X1, 111.5, 111.25},  {'D', 10, Z0, 111.25, 111.5},
        {'E', 3, Z0, -105.1, -105},    {'E', 4, Z0, -106.25, -106},  {'E', 3, Z1, -75.1, -75},
        {'E', 4, Z1, -80.2, -80},      {'F', 1, X0, 107.25, 107.5},  {'F', 1, X1, 99, 99.5},
        {'G', 1, X0, 107.7, 107.5},    {'G', 1, X1, 98.5, 99.75},    {'F', 41, X1, 0.01, 0.001},
        {'G', 41, X1, 0.01, 0.001},
    };
    auto cells = [](const SkinRow& r, double sign) {
        return std::array<double, 4>{sign * r.x0, r.z0, sign * r.x1, r.z1};
    };
    const auto& right = figure::skinBands(Shoulder::Right);
    const auto& left = figure::skinBands(Shoulder::Left);
    int listed = 0;
    for (std::size_t b = 0; b < 7; ++b) {
        const char band = static_cast<char>('A' + b);
        const int extra = band == 'C' ? 2 : 0;
        for (std::size_t i = 0; i < left[b].rows.size(); ++i) {
            const int row = static_cast<int>(i) + 1;
            if (row <= extra)
                continue;
            const auto l = cells(left[b].rows[i], 1);
            const auto r = cells(right[b].rows.at(i - extra), -1);
            for (int c = 0; c < 4; ++c) {
                SCOPED_TRACE(std::string(1, band) + std::to_string(row) + " cell " + std::to_string(c));
                const Difference* d = nullptr;
                for (const Difference& x : differences)
                    if (x.band == band && x.leftRow == row && x.cell == c)
                        d = &x;
                if (d) {
                    ++listed;
                    EXPECT_NEAR(l[c], d->left, 1e-12);
                    EXPECT_NEAR(r[c], d->right, 1e-12);
                } else {
                    EXPECT_NEAR(l[c], r[c], 1e-9);
                }
            }
        }
    }
    EXPECT_EQ(listed, static_cast<int>(std::size(differences)));
}

// ---------------------------------------------------------------------------
// The joint and its cap.

TEST_F(Shoulders, JointAndCapAlongTheGirdle)
{
    struct Case {
        const char* name;
        Shoulder side;
        const char* edit;
        double typed;
        double H;
        double a, b; // the girdle direction d(a, b), radians
    };
    const Case cases[] = {
        {"right at rest", Shoulder::Right, "Edit105", 0, 1755.5, -90 * deg, 0},
        {"left at rest", Shoulder::Left, "Edit113", 0, 1755.5, 90 * deg, 0},
        {"right raised", Shoulder::Right, "Edit105", 20, 1755.5, -70 * deg, 0},
        {"right raised past the limit", Shoulder::Right, "Edit105", 40, 1755.5, -68 * deg, 0},
        {"left lowered", Shoulder::Left, "Edit113", 20, 1755.5, 110 * deg, 0},
        {"right swung back past the limit", Shoulder::Right, "Edit106", -15, 1755.5, -90 * deg, -10 * deg},
        {"right at twice the height", Shoulder::Right, "Edit105", 0, 3511, -90 * deg, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearDrawing();
        run({{"Edit102", num(c.H)}, {c.edit, num(c.typed)}},
            [&](figure::Assembly& a) { figure::shoulderJoint(a, c.side); });
        ASSERT_TRUE(errors.empty()) << errors.front().toStdString();
        ASSERT_EQ(count(), 1);
        const double s = c.H / 1755.5;
        auto solid = checkedPart(item(0), item(0).as<acad::IAcad3DSolid>().get_color());
        EXPECT_NEAR(solid.Volume(), jointAndCapVolume(s), 1e-7 * jointAndCapVolume(s));

        const gp_Vec d(std::sin(c.a) * std::cos(c.b), std::cos(c.a) * std::cos(c.b), -std::sin(c.b));
        const gp_Pnt G(0, 561 * s, 0);
        // The rod's far ball reaches 70 beyond its centre; the ball at G.
        const gp_Pnt far = G.Translated(d * (190.64 * s));
        acad::AcadPoint lo, hi;
        solid.GetBoundingBox(lo, hi);
        if (c.side == Shoulder::Right) {
            EXPECT_NEAR(lo[0], far.X() - 70 * s, 1e-6);
            EXPECT_NEAR(hi[0], 70 * s, 1e-6);
        } else {
            EXPECT_NEAR(lo[0], -70 * s, 1e-6);
            EXPECT_NEAR(hi[0], far.X() + 70 * s, 1e-6);
        }
        EXPECT_NEAR(lo[1], std::min(G.Y(), far.Y()) - 70 * s, 1e-6);
        if (c.b == 0) {
            // Level: the cap's 73 across Z; above, the higher of the rod's
            // far ball and the cap over the rod at rest.
            EXPECT_NEAR(lo[2], -73 * s, 1e-6);
            EXPECT_NEAR(hi[2], 73 * s, 1e-6);
            EXPECT_NEAR(hi[1], std::max({G.Y() + 70 * s, far.Y() + 70 * s, std::abs(d.Y()) < 1e-9 ? G.Y() + 73 * s : 0}), 1e-6);
        } else {
            EXPECT_NEAR(hi[2], far.Z() + 70 * s, 1e-6);
        }
        // The rod's tip in the turtleneck colour, the cap's top in the
        // overalls colour.
        EXPECT_TRUE(colourAt(far.Translated(d * (70 * s))) == kTurtleneck);
        const gp_Vec up = gp_Vec(0, 0, 1).Crossed(d) * (c.side == Shoulder::Right ? -1.0 : 1.0);
        if (c.b == 0) {
            EXPECT_TRUE(colourAt(G.Translated(d * (130 * s) + up * (73 * s))) == kOveralls);
        }
    }
}

TEST_F(Shoulders, BadColourTextStopsAtItsRead)
{
    struct Case {
        const char* edit;
        int solids; // the body, and the piece in hand apart
    };
    // The turtleneck is read for the ball, which stays apart; the overalls
    // for the cap once it is made.
    const Case cases[] = {{"Edit209", 2}, {"Edit279", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        clearDrawing();
        errors.clear();
        run({{"Edit102", num(1755.5)}}, [](figure::Assembly& a) { figure::rightShoulder(a); }, {{c.edit, "x"}});
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors.front(), QStringLiteral("'x' is not a valid integer value."));
        EXPECT_EQ(count(), c.solids);
    }
}

// ---------------------------------------------------------------------------
// The skin: a shoulder's capsules, neighbours lying nearly side by side,
// united into one solid with the joint and the cap.

TEST_F(Shoulders, SkinJoinsTheShoulderToTheTrunksTop)
{
    struct Case {
        const char* name;
        Shoulder side;
        const char* edit;
        double typed;
        double turn; // the targets' turn about the line through G along Z, radians
    };
    const Case cases[] = {
        {"right at rest", Shoulder::Right, "Edit105", 0, 0},
        {"left at rest", Shoulder::Left, "Edit113", 0, 0},
        {"right raised", Shoulder::Right, "Edit105", 20, -20 * deg},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearDrawing();
        run({{"Edit102", num(1755.5)}, {c.edit, num(c.typed)}},
            [&](figure::Assembly& a) { figure::shoulderSkin(a, c.side, figure::shoulderJoint(a, c.side)); });
        ASSERT_TRUE(errors.empty()) << errors.front().toStdString();
        ASSERT_EQ(count(), 1);
        const TopoDS_Shape& solid = body().body.shape();
        EXPECT_TRUE(BRepCheck_Analyzer(solid).IsValid());
        int solids = 0;
        for (TopExp_Explorer e(solid, TopAbs_SOLID); e.More(); e.Next())
            ++solids;
        EXPECT_EQ(solids, 1);

        // Every capsule's end balls lie in the solid: the near one about
        // the anchor at the distance of (396, z0) from the X axis, at the
        // angle whose tangent is z0 over that distance; the far one at the
        // turned target, or 0.55 of the way there.
        BRepClass3d_SolidClassifier inside(solid);
        double front = -1e9;
        for (const SkinBand& band : figure::skinBands(c.side))
            for (const SkinRow& r : band.rows) {
                const double rho = std::hypot(396.0, r.z0), theta = std::atan(r.z0 / rho);
                const gp_Pnt anchor(r.x0, rho * std::cos(theta), rho * std::sin(theta));
                const gp_Pnt target(r.x1 * std::cos(c.turn), 561 + r.x1 * std::sin(c.turn), r.z1);
                const gp_Pnt far =
                    anchor.Translated(gp_Vec(anchor, target) * (band.shortReach ? 0.55 : 1.0));
                for (const gp_Pnt& p : {anchor, far}) {
                    inside.Perform(p, 1e-7);
                    EXPECT_EQ(inside.State(), TopAbs_IN) << band.name << " (" << p.X() << ", " << p.Y() << ", " << p.Z() << ")";
                }
                front = std::max(front, anchor.Z());
            }
        // The foremost anchors are an upper band's, z0 113.93; their balls'
        // fronts are overalls. The armpit band's centre capsule, anchored
        // at 396 on the X axis's level, reaches lowest, in the turtleneck.
        const double rho = std::hypot(396.0, 113.93);
        EXPECT_NEAR(front, rho * std::sin(std::atan(113.93 / rho)), 1e-9);
        const double sign = c.side == Shoulder::Right ? 1 : -1;
        const SkinRow& upper = figure::skinBands(c.side)[3].rows[30];
        const double upperRho = std::hypot(396.0, upper.z0), upperTheta = std::atan(upper.z0 / upperRho);
        EXPECT_TRUE(colourAt(gp_Pnt(upper.x0, upperRho * std::cos(upperTheta), front + 7.5)) == kOveralls);
        const std::vector<SkinRow>& armpitRows = figure::skinBands(c.side)[2].rows;
        const SkinRow& armpit =
            *std::find_if(armpitRows.begin(), armpitRows.end(), [](const SkinRow& r) { return r.z0 == 0; });
        EXPECT_TRUE(colourAt(gp_Pnt(armpit.x0, 396 - 7.5, 0)) == kTurtleneck);

        if (c.turn == 0) {
            acad::AcadPoint lo, hi;
            item(0).as<acad::IAcad3DSolid>().GetBoundingBox(lo, hi);
            EXPECT_NEAR(sign > 0 ? lo[0] : -hi[0], -(190.64 + 70), 1e-6);
            EXPECT_NEAR(sign > 0 ? hi[0] : -lo[0], 70, 1e-6);
            EXPECT_NEAR(lo[1], 396 - 7.5, 1e-6);
            EXPECT_NEAR(hi[1], 561 + 73, 1e-6);
            EXPECT_NEAR(lo[2], -(front + 7.5), 1e-6);
            EXPECT_NEAR(hi[2], front + 7.5, 1e-6);
        }
        // The girdle centre and the angles stay for the arms.
        EXPECT_NEAR(fields().Dim06, 561, 1e-12);
        EXPECT_EQ(fields().Dim07, 7.5);
    }
}

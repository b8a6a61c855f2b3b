// Unions of thin capsules lying side by side at grazing angles, as a skin of
// them is built: each capsule a revolved outline (a cylinder with a half
// ball at each end) turned and moved into place. The union's volume is
// checked against an estimate worked out from the capsules themselves.
#include "acad/drawing_fixture.h"

#include <BRepCheck_Analyzer.hxx>

#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

using namespace acad;

namespace {

using std::numbers::pi;

struct Capsule {
    gp_Pnt a, b; // the centres of the two half balls
    double r;
};

double distanceToAxis(const gp_Pnt& p, const Capsule& c)
{
    const gp_Vec ab(c.a, c.b), ap(c.a, p);
    const double t = std::clamp(ap.Dot(ab) / ab.SquareMagnitude(), 0.0, 1.0);
    return p.Distance(c.a.Translated(ab * t));
}

// The box the capsules fill.
void boxOf(const std::vector<Capsule>& capsules, double lo[3], double hi[3])
{
    for (int k = 0; k < 3; ++k) {
        lo[k] = 1e300;
        hi[k] = -1e300;
    }
    for (const Capsule& c : capsules)
        for (const gp_Pnt& p : {c.a, c.b})
            for (int k = 0; k < 3; ++k) {
                lo[k] = std::min(lo[k], p.Coord(k + 1) - c.r);
                hi[k] = std::max(hi[k], p.Coord(k + 1) + c.r);
            }
}

// The share of points of a fine random sample of the capsules' box that lie
// in some capsule, times the box's volume; and the standard error.
std::pair<double, double> sampledVolume(const std::vector<Capsule>& capsules, int samples)
{
    double lo[3], hi[3];
    boxOf(capsules, lo, hi);
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> unit(0, 1);
    int in = 0;
    for (int n = 0; n < samples; ++n) {
        const gp_Pnt p(lo[0] + (hi[0] - lo[0]) * unit(random), lo[1] + (hi[1] - lo[1]) * unit(random),
                       lo[2] + (hi[2] - lo[2]) * unit(random));
        for (const Capsule& c : capsules)
            if (distanceToAxis(p, c) <= c.r) {
                ++in;
                break;
            }
    }
    const double box = (hi[0] - lo[0]) * (hi[1] - lo[1]) * (hi[2] - lo[2]);
    const double share = static_cast<double>(in) / samples;
    return {box * share, box * std::sqrt(share * (1 - share) / samples)};
}

// The volume the capsules cover by the midpoint rule on a grid of cubes of
// side h over their box: far steadier than a random sample of as many points.
double gridVolume(const std::vector<Capsule>& capsules, double h)
{
    double lo[3], hi[3];
    boxOf(capsules, lo, hi);
    long in = 0;
    for (double x = lo[0] + h / 2; x < hi[0]; x += h)
        for (double y = lo[1] + h / 2; y < hi[1]; y += h)
            for (double z = lo[2] + h / 2; z < hi[2]; z += h)
                for (const Capsule& c : capsules)
                    if (distanceToAxis(gp_Pnt(x, y, z), c) <= c.r) {
                        ++in;
                        break;
                    }
    return in * h * h * h;
}

class CapsuleUnions : public DrawingTest {
protected:
    WorkingFields f{connection};

    // The capsule drawn as the figure draws its skin: the outline on +Y from
    // the origin revolved about Y, tilted about X, swung about Z and moved
    // onto its first centre.
    IAcad3DSolid draw(const Capsule& c)
    {
        const gp_Vec d(c.a, c.b);
        const double l = d.Magnitude();
        const double q = std::tan(pi / 8);
        f.SetProfile({{0, -c.r}, {c.r, 0}, {c.r, l}, {0, l + c.r}, {0, -c.r}});
        f.MakeProfileRegion({{0, q}, {2, q}});
        IAcad3DSolid s = f.RevolveProfile(AcadPoint(0, 0, 0), AcadPoint(0, 77, 0));
        // +Y goes to (-sin w·cos t, cos w·cos t, sin t).
        const double t = std::asin(d.Z() / l);
        const double w = std::atan2(-d.X(), d.Y());
        f.AxisPoint = AcadPoint(0, 0, 0);
        f.AxisDirection = AcadPoint(77, 0, 0);
        s.Rotate3D(f.AxisPoint, f.AxisDirection, t);
        f.AxisDirection = AcadPoint(0, 0, 77);
        s.Rotate3D(f.AxisPoint, f.AxisDirection, w);
        f.AxisDirection = AcadPoint(c.a.X(), c.a.Y(), c.a.Z());
        s.Move(f.AxisPoint, f.AxisDirection);
        return s;
    }
};

// Capsules of radius 7.5 from anchors 2.5 apart on the chest up to targets
// 1.25 apart on the shoulder line: neighbours cross at a few degrees.
std::vector<Capsule> fan(int n)
{
    std::vector<Capsule> capsules;
    for (int i = 0; i < n; ++i)
        capsules.push_back({gp_Pnt(-161.5 + 2.1 * i, 396.3, 79 + 1.5 * i), gp_Pnt(-152.5 + 1.25 * i, 561, 69), 7.5});
    return capsules;
}

} // namespace

TEST_F(CapsuleUnions, EachCapsuleAloneHasItsVolume)
{
    const Capsule c = fan(1).front();
    IAcad3DSolid s = draw(c);
    const double l = c.a.Distance(c.b);
    EXPECT_NEAR(s.Volume(), pi * 7.5 * 7.5 * l + 4 * pi / 3 * std::pow(7.5, 3), 1e-6);
    AcadPoint lo, hi;
    s.GetBoundingBox(lo, hi);
    EXPECT_NEAR(lo[1], c.a.Y() - 7.5, 1e-6);
    EXPECT_NEAR(hi[1], c.b.Y() + 7.5, 1e-6);
}

TEST_F(CapsuleUnions, NeighboursUnitedOneByOneHoldTheVolumeTheyCover)
{
    for (int n : {2, 3, 6}) {
        SCOPED_TRACE(n);
        const std::vector<Capsule> capsules = fan(n);
        IAcad3DSolid body = draw(capsules.front());
        for (std::size_t i = 1; i < capsules.size(); ++i) {
            IAcad3DSolid piece = draw(capsules[i]);
            body.Boolean(acUnion, piece);
        }
        const auto [expected, error] = sampledVolume(capsules, 400000);
        double volume = 0;
        EXPECT_NO_THROW(volume = body.Volume());
        EXPECT_NEAR(volume, expected, 4 * error + 1e-3 * expected);
        EXPECT_EQ(ms().Count(), 1);
        EXPECT_TRUE(BRepCheck_Analyzer(body.entity()->shape()).IsValid());
        body.Delete();
    }
}

// Two capsules whose axes run nearly side by side, 1.3 to 2.5 apart, as
// neighbours of a skin fan do. The kernel's own method for two cylinders
// finds no intersection there; the union must still be one solid holding
// the two capsules less their common part, and the common part must be
// found too. Each capsule's volume is πr²l + 4/3·πr³.
TEST_F(CapsuleUnions, NearlyParallelNeighboursUniteAndCross)
{
    const double r = 7.5;
    const std::vector<std::pair<Capsule, Capsule>> pairs = {
        // Neighbours of a fan drawn on the figure's shoulder.
        {{gp_Pnt(-161.5, 396.313677, 79.043211), gp_Pnt(-152.50005, 560.999091, 68.985069), r},
         {gp_Pnt(-159.4, 396.337972, 80.534244), gp_Pnt(-151.250049, 560.999018, 68.985949), r}},
        // The second 1.9 to one side and tilted by 0.002 about its middle.
        {{gp_Pnt(0, 0, 0), gp_Pnt(0, 160, 0), r}, {gp_Pnt(1.9, 0, -0.16), gp_Pnt(1.9, 160, 0.16), r}},
    };
    auto own = [](const Capsule& c) {
        return pi * c.r * c.r * c.a.Distance(c.b) + 4 * pi / 3 * std::pow(c.r, 3);
    };
    for (const auto& [first, second] : pairs) {
        SCOPED_TRACE(first.a.X());
        IAcad3DSolid body = draw(first);
        IAcad3DSolid other = draw(second);
        body.Boolean(acUnion, other);
        double united = 0;
        ASSERT_NO_THROW(united = body.Volume());
        EXPECT_EQ(ms().Count(), 1);
        EXPECT_TRUE(BRepCheck_Analyzer(body.entity()->shape()).IsValid());

        IAcad3DSolid a = draw(first);
        IAcad3DSolid b = draw(second);
        ASSERT_NO_THROW(a.Boolean(acIntersection, b));
        const double common = a.Volume();
        EXPECT_NEAR(united + common, own(first) + own(second), 1e-6 * united);
        const auto [expected, error] = sampledVolume({first, second}, 400000);
        EXPECT_NEAR(united, expected, 4 * error + 1e-3 * expected);
        body.Delete();
        a.Delete();
    }
}

// Capsules side by side and exactly parallel, 1.9 apart: the union is the
// two circles' union along the length, l·(2πr² − lens), and the two end
// balls' union, 2·4/3·πr³ − π(4r + d)(2r − d)²/12, where the lens of two
// circles of radius r with centres d apart is 2r²·acos(d/2r) − d/2·√(4r² − d²).
TEST_F(CapsuleUnions, ParallelNeighboursHoldTheirWorkedOutVolume)
{
    const double r = 7.5, d = 1.9, l = 160;
    IAcad3DSolid body = draw({gp_Pnt(0, 0, 0), gp_Pnt(0, l, 0), r});
    IAcad3DSolid other = draw({gp_Pnt(d, 0, 0), gp_Pnt(d, l, 0), r});
    body.Boolean(acUnion, other);
    const double lens = 2 * r * r * std::acos(d / (2 * r)) - d / 2 * std::sqrt(4 * r * r - d * d);
    const double balls = 2 * 4 * pi / 3 * std::pow(r, 3) - pi * (4 * r + d) * std::pow(2 * r - d, 2) / 12;
    const double expected = l * (2 * pi * r * r - lens) + balls;
    EXPECT_NEAR(body.Volume(), expected, 1e-6 * expected);
    EXPECT_EQ(ms().Count(), 1);
}

// Seven neighbours of a skin fan joined into one body before anything asks
// for it: united at once, nearly side by side, the kernel made a valid solid
// 0.16 % short of the volume they cover.
TEST_F(CapsuleUnions, FanOfNearlyParallelNeighboursHoldsTheVolumeItCovers)
{
    const double r = 7.5;
    const std::vector<Capsule> capsules = {
        {gp_Pnt(-161.5, 396.313677, 79.043211), gp_Pnt(-152.50005, 560.999091, 68.985069), r},
        {gp_Pnt(-159.4, 396.337972, 80.534244), gp_Pnt(-151.250049, 560.999018, 68.985949), r},
        {gp_Pnt(-157.3, 396.363591, 82.022198), gp_Pnt(-150.000045, 560.998996, 68.987285), r},
        {gp_Pnt(-155.2, 396.390577, 83.507043), gp_Pnt(-148.750038, 560.999028, 68.988953), r},
        {gp_Pnt(-153.1, 396.418969, 84.988748), gp_Pnt(-147.50003, 560.99911, 68.990834), r},
        {gp_Pnt(-151.0, 396.448809, 86.467286), gp_Pnt(-146.250022, 560.999237, 68.992805), r},
        {gp_Pnt(-149.5, 396.476493, 87.774715), gp_Pnt(-145.250018, 560.999295, 68.993817), r},
    };
    IAcad3DSolid body = draw(capsules.front());
    for (std::size_t i = 1; i < capsules.size(); ++i) {
        IAcad3DSolid piece = draw(capsules[i]);
        body.Boolean(acUnion, piece);
    }
    double volume = 0;
    ASSERT_NO_THROW(volume = body.Volume());
    EXPECT_EQ(ms().Count(), 1);
    EXPECT_TRUE(BRepCheck_Analyzer(body.entity()->shape()).IsValid());
    const double expected = gridVolume(capsules, 0.25);
    EXPECT_NEAR(volume, expected, 2e-4 * expected);
}

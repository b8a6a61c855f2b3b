// Cases the fastener parts lean on: bulges on segments of zero length, cuts
// along coincident cylinders, unions of coaxial solids across a shared face,
// a ball trimmed to a dome on a neck of its axis, a union whose volumes the
// kernel integrates roughly, and pieces a hair apart face to face.
#include "acad/drawing_fixture.h"

#include <BRepCheck_Analyzer.hxx>
#include <TopExp_Explorer.hxx>

#include <numbers>

using namespace acad;

namespace {
using std::numbers::pi;
} // namespace

class FastenerCases : public DrawingTest {
protected:
    WorkingFields f{connection};
};

TEST_F(FastenerCases, BulgeOnASegmentOfZeroLengthIsIgnored)
{
    // A 4 x 3 rectangle whose corner (4, 3) is given twice, with a bulge
    // between the two: the region is the plain rectangle.
    f.SetProfile({{0, 0}, {0, 3}, {4, 3}, {4, 3}, {4, 0}, {0, 0}});
    f.MakeProfileRegion({{2, -0.5}});
    EXPECT_NEAR(f.ProfileRegion.Area(), 12, 1e-9);
    // Revolved about the side x = 0 it gives a cylinder.
    IAcad3DSolid solid = f.RevolveProfile(AcadPoint(0, 0, 0), AcadPoint(0, 77, 0));
    EXPECT_NEAR(solid.Volume(), pi * 16 * 3, 1e-6);
    EXPECT_TRUE(BRepCheck_Analyzer(solid.entity()->shape()).IsValid());
}

TEST_F(FastenerCases, CutAlongACoincidentCylinder)
{
    // A ring of the cylinder's own radius, its bore a cone, cut from the
    // cylinder's end: a chamfer whose outer surface lies on the cylinder.
    IAcad3DSolid body = ms().AddCylinder(AcadPoint(0, 0, 0), 5, 10);
    IAcad3DSolid ring = ms().AddCylinder(AcadPoint(0, 0, 5), 5, 10);
    IAcad3DSolid cone = ms().AddCone(AcadPoint(0, 0, 0), 5, 10);
    cone.Move(AcadPoint(0, 0, 0), AcadPoint(0, 0, 5));
    ring.Boolean(acSubtraction, cone);
    ring.Move(AcadPoint(0, 0, 0), AcadPoint(0, 0, -2));
    body.Boolean(acSubtraction, ring);
    // Up to z = -2 the cylinder is whole; above, the cone narrows from
    // radius 5 at z = -2 to 1.5 at the top face z = 5.
    const double expected = pi * 25 * 3 + pi * 7 / 3 * (25 + 7.5 + 2.25);
    EXPECT_NEAR(body.Volume(), expected, 1e-6 * expected);
    EXPECT_TRUE(BRepCheck_Analyzer(body.entity()->shape()).IsValid());
    EXPECT_EQ(ms().Count(), 1);
}

TEST_F(FastenerCases, UnionOfCoaxialSolidsAcrossTheirSharedFace)
{
    // A disc and a thinner shank standing on its lower face.
    IAcad3DSolid head = ms().AddCylinder(AcadPoint(0, 0, 0), 8, 4);
    IAcad3DSolid shank = ms().AddCylinder(AcadPoint(0, 0, -7), 3, 10);
    head.Boolean(acUnion, shank);
    EXPECT_NEAR(head.Volume(), pi * 64 * 4 + pi * 9 * 10, 1e-6);
    EXPECT_TRUE(BRepCheck_Analyzer(head.entity()->shape()).IsValid());
    expectBox(head, -8, -8, -12, 8, 8, 2, 1e-6);
    EXPECT_EQ(ms().Count(), 1);
}

TEST_F(FastenerCases, BallTrimmedToADomeUnitesWithANeckOnItsAxis)
{
    // A ball of radius R1 touching the origin, trimmed to x <= K and to the
    // radius D/2 by a revolved tool, on a neck of radius 2.75 from K to K + L
    // whose profile runs along the axis. The ball's widest circle, of radius
    // R1 = D/2, lies in the part trimmed away; a larger ball is cut to D.
    struct Case {
        double D, K, R1;
    };
    for (const Case c : {Case{10, 4, 5}, Case{4, 1.6, 2}, Case{30, 12, 15}, Case{14, 5.6, 7.01}, Case{10, 4, 5.5}}) {
        SCOPED_TRACE(c.R1);
        const double D = c.D, K = c.K, R1 = c.R1, rn = 0.275 * D, L = D;
        f.SetProfile({{K, rn}, {K + L, rn}, {K + L, 0}, {K, 0}, {K, rn}});
        f.MakeProfileRegion();
        IAcad3DSolid neck = f.RevolveProfile(AcadPoint(0, 0, 0), AcadPoint(77, 0, 0));
        IAcad3DSolid ball = ms().AddSphere(AcadPoint(R1, 0, 0), R1);
        const double far = 10 * D + L;
        f.SetProfile({{K, D / 2}, {0, D / 2}, {0, D}, {far, D}, {far, 0}, {K, 0}, {K, D / 2}});
        f.MakeProfileRegion();
        IAcad3DSolid tool = f.RevolveProfile(AcadPoint(0, 0, 0), AcadPoint(77, 0, 0));
        ball.Boolean(acSubtraction, tool);
        // Up to the depth u0 the ball is narrower than D, then cut to D.
        const double u0 = std::min(K, R1 - std::sqrt(R1 * R1 - D * D / 4));
        const double cap = pi * u0 * u0 * (3 * R1 - u0) / 3 + pi * D * D / 4 * (K - u0);
        EXPECT_NEAR(ball.Volume(), cap, 1e-9 * cap);
        neck.Boolean(acUnion, ball);
        const double expected = cap + pi * rn * rn * L;
        EXPECT_NEAR(neck.Volume(), expected, 1e-9 * expected);
        EXPECT_TRUE(BRepCheck_Analyzer(neck.entity()->shape()).IsValid());
        int solids = 0;
        for (TopExp_Explorer e(neck.entity()->shape(), TopAbs_SOLID); e.More(); e.Next())
            ++solids;
        EXPECT_EQ(solids, 1);
        const double top = std::min(D / 2, std::sqrt(2 * R1 * K - K * K));
        expectBox(neck, 0, -top, -top, K + L, top, top, 1e-6);
        EXPECT_EQ(ms().Count(), 1);
        neck.Delete();
    }
}

TEST_F(FastenerCases, UnionWhoseVolumesTheKernelIntegratesRoughly)
{
    // A ball cut to a dome by a box: its face stays the ball's, turned about
    // Z, and trimmed across by x = 4, which the kernel's plain integration
    // of volumes gets some millionths wrong. United with a shank along X the
    // union is right, and its guard must not take it for wrong.
    IAcad3DSolid dome = ms().AddSphere(AcadPoint(5, 0, 0), 5);
    dome.Boolean(acIntersection, ms().AddBox(AcadPoint(2, 0, 0), 4, 20, 20));
    IAcad3DSolid shank = ms().AddCylinder(AcadPoint(0, 0, 0), 2.75, 10);
    shank.Rotate3D(AcadPoint(0, 0, 0), AcadPoint(0, 77, 0), pi / 2);
    shank.Move(AcadPoint(0, 0, 0), AcadPoint(9, 0, 0));
    dome.Boolean(acUnion, shank);
    const double expected = pi * 16 * (15 - 4) / 3 + pi * 2.75 * 2.75 * 10;
    EXPECT_NEAR(dome.Volume(), expected, 1e-5 * expected);
    EXPECT_TRUE(BRepCheck_Analyzer(dome.entity()->shape()).IsValid());
    EXPECT_EQ(ms().Count(), 1);
}

TEST_F(FastenerCases, PiecesAHairApartFaceToFaceJoinAcrossTheGap)
{
    // Two cubes of 2 whose faces stand 0.0001 apart, as the cotter pin's
    // pieces stand, are one solid; 0.01 apart they stay two.
    for (const double gap : {1e-4, 1e-2}) {
        SCOPED_TRACE(gap);
        IAcad3DSolid a = ms().AddBox(AcadPoint(1, 1, 1), 2, 2, 2);
        IAcad3DSolid b = ms().AddBox(AcadPoint(3 + gap, 1.5, 1), 2, 2, 2);
        a.Boolean(acUnion, b);
        int solids = 0;
        for (TopExp_Explorer e(a.entity()->shape(), TopAbs_SOLID); e.More(); e.Next())
            ++solids;
        EXPECT_EQ(solids, gap < 1e-3 ? 1 : 2);
        EXPECT_TRUE(BRepCheck_Analyzer(a.entity()->shape()).IsValid());
        // Whatever joins them fills no more than the gap where they face.
        EXPECT_GE(a.Volume(), 16 - 1e-9);
        EXPECT_LE(a.Volume(), 16 + 2 * 1.5 * gap + 1e-9);
        expectBox(a, 0, 0, 0, 4 + gap, 2.5, 2, 1e-9);
        a.Delete();
    }
}

// A region carried along a helix of chords, as the metric thread sweeps its
// profile: at each vertex the region stands turned and shifted with the helix.
#include "acad/sweep/sweep_fixture.h"

#include <BRepCheck_Analyzer.hxx>

using namespace acad;

TEST_F(Sweep, SectionAtEachVertexIsTheRegionScrewedWithTheHelix)
{
    IAcad3DSolid piece = f.SweepProfile(helix(0, 10));
    EXPECT_TRUE(BRepCheck_Analyzer(piece.entity()->shape()).IsValid());
    // Region and path both stay usable; the path was deleted by the sequence.
    EXPECT_EQ(ms().Count(), 3);
    for (int k : {3, 7}) {
        SCOPED_TRACE(k);
        const double a = k * pi / 180;
        IAcadRegion cut = piece.SectionSolid(AcadPoint(0, 0, 0), AcadPoint(77, 0, 0),
                                             AcadPoint(0, std::cos(a), std::sin(a)));
        EXPECT_NEAR(cut.Area(), 0.8, 1e-9);
        // (the box of a section holds the edges' tolerance of 1e-7)
        AcadPoint lo, hi;
        cut.GetBoundingBox(lo, hi);
        EXPECT_NEAR(lo[0], k * P / 360, 2e-7);
        EXPECT_NEAR(hi[0], 1 + k * P / 360, 2e-7);
        EXPECT_NEAR(hi[1], R * std::cos(a), 2e-7);
        EXPECT_NEAR(hi[2], R * std::sin(a), 2e-7);
        cut.Delete();
    }
    // The swept volume: the rectangle's area times the path of its centroid
    // (radius R - 0.4 over 10 degrees, with the advance of the helix).
    const double rc = R - 0.4;
    const double path = std::sqrt(std::pow(rc * 10 * pi / 180, 2) + std::pow(10 * P / 360, 2));
    EXPECT_NEAR(piece.Volume(), 0.8 * path * (rc * 10 * pi / 180) / path, 1e-3);
}
TEST_F(Sweep, UnevenlySpacedVerticesOfOneHelixStandAtTheScrewPlacement)
{
    // Vertices at 0, 0.5, 3, 4 and 11.7 degrees: the section at each is the
    // region turned by the angle and shifted by angle * P / 360.
    const std::vector<double> angles{0, 0.5, 3, 4, 11.7};
    VertexList path = newVertexList(angles.size());
    for (std::size_t i = 0; i < angles.size(); ++i)
        setVertex(path, i, angles[i] * P / 360, R * std::cos(angles[i] * pi / 180),
                  R * std::sin(angles[i] * pi / 180));
    IAcad3DSolid piece = f.SweepProfile(path);
    EXPECT_TRUE(BRepCheck_Analyzer(piece.entity()->shape()).IsValid());
    for (double k : {3.0, 11.7}) {
        SCOPED_TRACE(k);
        const double a = k * pi / 180;
        IAcadRegion cut = piece.SectionSolid(AcadPoint(0, 0, 0), AcadPoint(77, 0, 0),
                                             AcadPoint(0, std::cos(a), std::sin(a)));
        EXPECT_NEAR(cut.Area(), 0.8, 1e-8);
        AcadPoint lo, hi;
        cut.GetBoundingBox(lo, hi);
        EXPECT_NEAR(lo[0], k * P / 360, 2e-7);
        EXPECT_NEAR(hi[0], 1 + k * P / 360, 2e-7);
        EXPECT_NEAR(hi[1], R * std::cos(a), 2e-7);
        EXPECT_NEAR(hi[2], R * std::sin(a), 2e-7);
        cut.Delete();
    }
    // The same path placed at 11.7 degrees carries on from its last section:
    // the two join into one sweep over 0..23.4 degrees.
    IAcad3DSolid next = f.SweepProfile(path);
    AcadPoint origin(0, 0, 0), along(11.7 * P / 360, 0, 0);
    next.Move(origin, along);
    next.Rotate3D(origin, along, 11.7 * pi / 180);
    piece.Boolean(acUnion, next);
    EXPECT_EQ(static_cast<SolidEntity&>(*piece.entity()).body.pieceCount(), 1u);
    EXPECT_NEAR(piece.Volume(), 0.8 * (R - 0.4) * 23.4 * pi / 180, 1e-9);
    // Placed a little off the helix, it is a union for the kernel.
    IAcad3DSolid off = f.SweepProfile(path);
    off.Move(origin, AcadPoint(11.7 * P / 360 + 0.01, 0, 0));
    off.Rotate3D(origin, along, 11.7 * pi / 180);
    piece.Boolean(acUnion, off);
    EXPECT_EQ(static_cast<SolidEntity&>(*piece.entity()).body.pieceCount(), 2u);
}
TEST_F(Sweep, StraightPathIsAnExtrusionAlongIt)
{
    VertexList path = newVertexList(3);
    setVertex(path, 0, 0, R, 0);
    setVertex(path, 1, 0, R, 4);
    setVertex(path, 2, 0, R, 10);
    IAcad3DSolid bar = f.SweepProfile(path);
    EXPECT_NEAR(bar.Volume(), 0.8 * 10, 1e-9);
    expectBox(bar, 0, R - 0.8, 0, 1, R, 10);
    // A path lying in the region's plane sweeps nothing.
    VertexList flat = newVertexList(2);
    setVertex(flat, 1, 5, 0, 0);
    EXPECT_THROW(f.SweepProfile(flat), EOleException);
}

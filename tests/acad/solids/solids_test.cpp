// Booleans, sections, colours and the life of entities.
#include "acad/drawing_fixture.h"
#include "support/rings.h"

#include <BRepCheck_Analyzer.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <utility>

using namespace acad;

namespace {
using std::numbers::pi;

int count(const TopoDS_Shape& s, TopAbs_ShapeEnum kind)
{
    int n = 0;
    for (TopExp_Explorer e(s, kind); e.More(); e.Next())
        ++n;
    return n;
}

SolidEntity& solidOf(const IAcad3DSolid& s)
{
    return static_cast<SolidEntity&>(*s.entity());
}
} // namespace

using Solids = DrawingTest;

TEST_F(Solids, UnionsAlwaysGiveOneValidSolidEntity)
{
    struct Case {
        const char* name;
        AcadPoint second;
        double volume;
    };
    // Two 2 x 2 x 2 boxes, the first centred at the origin.
    const Case cases[] = {
        {"sharing a face", AcadPoint(2, 0, 0), 16},
        {"coincident", AcadPoint(0, 0, 0), 8},
        {"overlapping", AcadPoint(1, 1, 0), 8 + 8 - 2},
        {"touching at an edge", AcadPoint(2, 2, 0), 16},
        {"apart", AcadPoint(5, 0, 0), 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IAcad3DSolid a = ms().AddBox(AcadPoint(0, 0, 0), 2, 2, 2);
        IAcad3DSolid b = ms().AddBox(c.second, 2, 2, 2);
        const int before = ms().Count();
        a.Boolean(acUnion, b);
        EXPECT_EQ(ms().Count(), before - 1);
        EXPECT_NEAR(a.Volume(), c.volume, 1e-9);
        EXPECT_TRUE(BRepCheck_Analyzer(a.entity()->shape()).IsValid());
        a.Delete();
    }
    // A cylinder tangent to a box along a line.
    IAcad3DSolid box = ms().AddBox(AcadPoint(0, 0, 0), 2, 2, 2);
    IAcad3DSolid cyl = ms().AddCylinder(AcadPoint(2, 0, 0), 1, 2);
    box.Boolean(acUnion, cyl);
    EXPECT_NEAR(box.Volume(), 8 + 2 * pi, 1e-6);
    EXPECT_EQ(ms().Count(), 1);
}

TEST_F(Solids, SubtractionAndIntersection)
{
    IAcad3DSolid a = ms().AddCylinder(AcadPoint(0, 0, 0), 10, 20);
    IAcad3DSolid bore = ms().AddCylinder(AcadPoint(0, 0, 0), 4, 30);
    a.Boolean(acSubtraction, bore);
    EXPECT_NEAR(a.Volume(), pi * (100 - 16) * 20, 1e-6);
    IAcad3DSolid half = ms().AddBox(AcadPoint(0, 0, 50), 100, 100, 100);
    a.Boolean(acIntersection, half);
    EXPECT_NEAR(a.Volume(), pi * (100 - 16) * 10, 1e-6);
    expectBox(a, -10, -10, 0, 10, 10, 10);
    EXPECT_EQ(ms().Count(), 1);
}

// A square x0..x1, y0..y1 of the XY plane extruded by the height.
class PrismCuts : public DrawingTest {
protected:
    IAcad3DSolid prism(double x0, double y0, double x1, double y1, double height)
    {
        f.SetProfile({{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}});
        f.MakeProfileRegion();
        return f.ExtrudeProfile(height);
    }
    static bool onePrism(const IAcad3DSolid& s) { return solidOf(s).body.pieces().front().prism != nullptr; }
    WorkingFields f{connection};
};

TEST_F(PrismCuts, BoreOfTheSamePlaneAndHeightInsideMakesOnePrismWithAHole)
{
    IAcad3DSolid tube = prism(0, 0, 10, 10, 5);
    tube.Boolean(acSubtraction, prism(2, 2, 8, 8, 5));
    EXPECT_TRUE(onePrism(tube));
    EXPECT_NEAR(tube.Volume(), (100 - 36) * 5, 1e-9);
    expectBox(tube, 0, 0, 0, 10, 10, 5);
    EXPECT_TRUE(BRepCheck_Analyzer(tube.entity()->shape()).IsValid());
    EXPECT_EQ(count(tube.entity()->shape(), TopAbs_FACE), 10);
    // A second bore, with round ends, after the tube has been moved: the
    // same plane and height again.
    tube.Move(AcadPoint(0, 0, 0), AcadPoint(0, 0, 7));
    f.SetProfile({{8.5, 2}, {8.5, 8}, {9.5, 8}, {9.5, 2}, {8.5, 2}});
    f.MakeProfileRegion({{1, -1}, {3, -1}});
    IAcad3DSolid slot = f.ExtrudeProfile(5);
    slot.Move(AcadPoint(0, 0, 0), AcadPoint(0, 0, 7));
    tube.Boolean(acSubtraction, slot);
    EXPECT_TRUE(onePrism(tube));
    EXPECT_NEAR(tube.Volume(), (100 - 36 - (6 * 1 + pi * 0.25)) * 5, 1e-9);
    expectBox(tube, 0, 0, 7, 10, 10, 12);
    EXPECT_TRUE(BRepCheck_Analyzer(tube.entity()->shape()).IsValid());
    EXPECT_EQ(ms().Count(), 1);
}

TEST_F(PrismCuts, HoleWhicheverWayTheOutlinesRunAndWhereverThePrismsStand)
{
    struct Case {
        const char* name;
        bool outerClockwise, boreClockwise;
        double height;
        bool turned;
    };
    const Case cases[] = {
        {"both clockwise", true, true, 5, false},
        {"outer clockwise, bore counter-clockwise", true, false, 5, false},
        {"outer counter-clockwise, bore clockwise", false, true, 5, false},
        {"downwards", true, true, -5, false},
        {"both turned about a slanted axis", true, false, 5, true},
    };
    auto square = [](double x0, double y0, double x1, double y1, bool clockwise) {
        return clockwise ? std::vector<XY>{{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}}
                         : std::vector<XY>{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.SetProfile(square(0, 0, 10, 10, c.outerClockwise));
        f.MakeProfileRegion();
        IAcad3DSolid tube = f.ExtrudeProfile(c.height);
        f.SetProfile(square(2, 2, 8, 8, c.boreClockwise));
        f.MakeProfileRegion();
        IAcad3DSolid bore = f.ExtrudeProfile(c.height);
        if (c.turned)
            for (IAcad3DSolid* s : {&tube, &bore})
                s->Rotate3D(AcadPoint(1, 2, 3), AcadPoint(4, -5, 9), 0.7);
        tube.Boolean(acSubtraction, bore);
        EXPECT_TRUE(onePrism(tube));
        EXPECT_NEAR(tube.Volume(), (100 - 36) * 5, 1e-9);
        EXPECT_TRUE(BRepCheck_Analyzer(tube.entity()->shape()).IsValid());
        // The bore goes through: the section across the middle of the tube's
        // height is the square ring.
        if (!c.turned) {
            const double z = c.height / 2;
            IAcadRegion ring = tube.SectionSolid(AcadPoint(0, 0, z), AcadPoint(77, 0, z), AcadPoint(0, 77, z));
            EXPECT_NEAR(ring.Area(), 64, 1e-9);
            ring.Delete();
        }
        tube.Delete();
    }
}

TEST_F(PrismCuts, RoundBoreFromACircleRegion)
{
    IAcad3DSolid plate = prism(0, 0, 20, 20, 5);
    IAcadCircle circle = ms().AddCircle(AcadPoint(10, 10, 0), 3);
    IAcadRegion disc = ms().AddRegion({circle}).front();
    IAcad3DSolid bore = ms().AddExtrudedSolid(disc, 5, 0);
    plate.Boolean(acSubtraction, bore);
    EXPECT_TRUE(onePrism(plate));
    EXPECT_NEAR(plate.Volume(), (400 - 9 * pi) * 5, 1e-9);
    EXPECT_TRUE(BRepCheck_Analyzer(plate.entity()->shape()).IsValid());
    // A bore touching two of the plate's edges is left to the kernel's cut.
    IAcadRegion edgeDisc = ms().AddRegion({ms().AddCircle(AcadPoint(3, 3, 0), 3)}).front();
    plate.Boolean(acSubtraction, ms().AddExtrudedSolid(edgeDisc, 5, 0));
    EXPECT_FALSE(onePrism(plate));
    EXPECT_NEAR(plate.Volume(), (400 - 18 * pi) * 5, 1e-6);
}

TEST_F(PrismCuts, OtherCutsOfPrismsAreBooleans)
{
    struct Case {
        const char* name;
        double x0, y0, x1, y1, height;
        double volume;
    };
    // From the block 0..10 x 0..10 x 5.
    const Case cases[] = {
        {"sharing the bottom edge", 2, 0, 8, 8, 5, (100 - 48) * 5},
        {"reaching out", 5, 5, 15, 15, 5, (100 - 25) * 5},
        {"shorter", 2, 2, 8, 8, 3, 100 * 5 - 36 * 3},
        {"taller", 2, 2, 8, 8, 9, (100 - 36) * 5},
        {"downwards", 2, 2, 8, 8, -5, 100 * 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IAcad3DSolid block = prism(0, 0, 10, 10, 5);
        block.Boolean(acSubtraction, prism(c.x0, c.y0, c.x1, c.y1, c.height));
        EXPECT_FALSE(onePrism(block));
        EXPECT_NEAR(block.Volume(), c.volume, 1e-9);
        EXPECT_TRUE(BRepCheck_Analyzer(block.entity()->shape()).IsValid());
        block.Delete();
    }
}

TEST_F(Solids, SectionIsOneRegionWithAllItsLoops)
{
    IAcad3DSolid ring = ms().AddCylinder(AcadPoint(0, 0, 0), 10, 20);
    ring.Boolean(acSubtraction, ms().AddCylinder(AcadPoint(0, 0, 0), 4, 30));
    IAcadRegion section = ring.SectionSolid(AcadPoint(0, 0, 0), AcadPoint(77, 0, 0), AcadPoint(77, 77, 0));
    EXPECT_NEAR(section.Area(), pi * (100 - 16), 1e-6);
    EXPECT_EQ(count(section.entity()->shape(), TopAbs_WIRE), 2);
    // The solid stays; the section is the newest entity.
    EXPECT_EQ(ms().Count(), 2);
    EXPECT_EQ(ms().Item(1), section);
    // Through the axis: two separate rectangles 6 x 20 make one region.
    IAcadRegion lengthwise = ring.SectionSolid(AcadPoint(0, 0, 0), AcadPoint(77, 0, 0), AcadPoint(0, 0, 77));
    EXPECT_NEAR(lengthwise.Area(), 2 * 6 * 20, 1e-6);
    EXPECT_EQ(ms().Count(), 3);
    // A plane that misses the solid is refused.
    EXPECT_THROW(ring.SectionSolid(AcadPoint(0, 0, 50), AcadPoint(77, 0, 50), AcadPoint(0, 77, 50)), EOleException);
}

TEST_F(Solids, FaceColoursSurviveUnionsAndMoves)
{
    IAcad3DSolid red = ms().AddBox(AcadPoint(0, 0, 0), 2, 2, 2);
    red.put_color(1);
    IAcad3DSolid blue = ms().AddBox(AcadPoint(1, 0, 0), 2, 2, 2);
    AcadAcCmColor c = blue.get_TrueColor();
    c.SetRGB(10, 20, 200);
    blue.put_TrueColor(c);
    red.Boolean(acUnion, blue);
    red.Move(AcadPoint(0, 0, 0), AcadPoint(5, 5, 5));
    red.Rotate3D(AcadPoint(0, 0, 0), AcadPoint(0, 0, 77), 0.3);
    const SolidEntity& s = solidOf(red);
    int redFaces = 0, blueFaces = 0;
    for (TopExp_Explorer e(s.shape(), TopAbs_FACE); e.More(); e.Next()) {
        const Colour col = s.faceColour(e.Current());
        if (col == Colour::fromIndex(1))
            ++redFaces;
        else if (col == Colour::fromRgb(10, 20, 200))
            ++blueFaces;
    }
    // Each of the four sides is split where the boxes overlap: the red part,
    // the shared part (the receiver's colour stands) and the blue part; the
    // -X end is red, the +X end blue.
    EXPECT_EQ(redFaces + blueFaces, count(s.shape(), TopAbs_FACE)) << redFaces << " " << blueFaces;
    EXPECT_EQ(redFaces, 1 + 4 + 4);
    EXPECT_EQ(blueFaces, 4 + 1);
    EXPECT_EQ(red.get_color(), 1);
    // Colouring the solid colours every face.
    red.put_color(3);
    for (TopExp_Explorer e(s.shape(), TopAbs_FACE); e.More(); e.Next())
        EXPECT_EQ(s.faceColour(e.Current()), Colour::fromIndex(3));
}

TEST_F(Solids, ConsumedAndDeletedEntitiesRefuseEveryCall)
{
    IAcad3DSolid a = ms().AddBox(AcadPoint(0, 0, 0), 2, 2, 2);
    IAcad3DSolid b = ms().AddBox(AcadPoint(1, 0, 0), 2, 2, 2);
    IAcad3DSolid keep = b; // a second reference to the solid that is used up
    a.Boolean(acUnion, b);
    EXPECT_THROW(keep.Volume(), EOleException);
    EXPECT_THROW(keep.Move(AcadPoint(0, 0, 0), AcadPoint(1, 0, 0)), EOleException);
    EXPECT_THROW(a.Boolean(acUnion, keep), EOleException);
    EXPECT_THROW(a.Boolean(acUnion, a), EOleException);
    a.Delete();
    try {
        a.put_color(1);
        FAIL();
    } catch (const EOleException& e) {
        EXPECT_FALSE(e.message().isEmpty());
        EXPECT_FALSE(e.message().endsWith(u'.'));
    }
    EXPECT_EQ(ms().Count(), 0);
    // Releasing references never removes an entity.
    {
        IAcad3DSolid temporary = ms().AddSphere(AcadPoint(0, 0, 0), 1);
    }
    EXPECT_EQ(ms().Count(), 1);
    // A null reference refuses as well.
    IAcad3DSolid none;
    EXPECT_THROW(none.Delete(), EOleException);
}

TEST_F(Solids, ManyUnitedPiecesMakeOneSolid)
{
    // 60 overlapping spheres along a line, united one by one into the first.
    IAcad3DSolid body = ms().AddSphere(AcadPoint(0, 0, 0), 1);
    for (int i = 1; i < 60; ++i)
        body.Boolean(acUnion, ms().AddSphere(AcadPoint(i, 0, 0), 1));
    EXPECT_EQ(ms().Count(), 1);
    // Each sphere after the first adds itself minus the lens it shares with
    // its neighbour: a lens of two unit spheres 1 apart has 5 pi / 12.
    const double sphere = 4.0 / 3 * pi;
    EXPECT_NEAR(body.Volume(), sphere + 59 * (sphere - 5 * pi / 12), 1e-6);
    expectBox(body, -1, -1, -1, 60, 1, 1);
    EXPECT_TRUE(BRepCheck_Analyzer(body.entity()->shape()).IsValid());
    EXPECT_EQ(count(body.entity()->shape(), TopAbs_SOLID), 1);
}

// Rings turned from a circle of two half arcs about the vertical axis, side
// by side and a little apart in height, as lips are drawn: every revolution
// starts in the plane of its profile, so the two rings' seams lie side by
// side where the rings cross.
class RevolvedRings : public DrawingTest {
protected:
    IAcad3DSolid revolved(const Ring& c)
    {
        f.SetProfile({{c.R, c.r}, {c.R, -c.r}, {c.R, c.r}});
        f.MakeProfileRegion({{0, -1}, {1, -1}});
        IAcad3DSolid s = f.RevolveProfile(AcadPoint(0, 0, 0), AcadPoint(0, 77, 0));
        s.Move(AcadPoint(0, 0, 0), AcadPoint(c.x, c.y, c.z));
        return s;
    }
    // The same ring as the drawing program's own torus, stood up.
    IAcad3DSolid torus(const Ring& c)
    {
        IAcad3DSolid s = ms().AddTorus(AcadPoint(0, 0, 0), c.R, c.r);
        s.Rotate3D(AcadPoint(0, 0, 0), AcadPoint(77, 0, 0), -pi / 2);
        s.Move(AcadPoint(0, 0, 0), AcadPoint(c.x, c.y, c.z));
        return s;
    }
    WorkingFields f{connection};
};

TEST_F(RevolvedRings, SideBySideUniteIntoOneValidSolidInBothColours)
{
    struct Case {
        const char* name;
        Ring a, b;
        bool torusFirst;
    };
    const Ring thin{38, 5, -2.5, 75, 92.6};
    const Case cases[] = {
        {"thin over thick", thin, {38, 7, 0, 68, 91}, false},
        {"thin beside thin", thin, {38, 5, 2.5, 75, 92.6}, false},
        {"thick and thin 3 apart", {38, 7, 0, 0, 0}, {38, 5, 3, 6, 0}, false},
        {"a torus over a revolved ring", thin, {38, 7, 0, 68, 91}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IAcad3DSolid a = c.torusFirst ? torus(c.a) : revolved(c.a);
        a.put_color(1);
        IAcad3DSolid b = revolved(c.b);
        b.put_color(5);
        a.Boolean(acUnion, b);
        EXPECT_EQ(ms().Count(), 1);
        const double expected = ringsVolume({c.a, c.b});
        // The volume of faces the kernel fits to the rings' crossing is
        // worked out to some 1e-5 of the whole.
        EXPECT_NEAR(a.Volume(), expected, 1e-5 * expected);
        const SolidEntity& s = solidOf(a);
        EXPECT_TRUE(BRepCheck_Analyzer(s.shape()).IsValid());
        EXPECT_EQ(count(s.shape(), TopAbs_SOLID), 1);
        std::set<int> colours;
        for (TopExp_Explorer e(s.shape(), TopAbs_FACE); e.More(); e.Next())
            colours.insert(s.faceColour(e.Current()).index);
        EXPECT_EQ(colours, (std::set<int>{1, 5}));
        // Nothing of the rings moved: their reach across and up.
        expectBox(a, std::min(c.a.x - c.a.R - c.a.r, c.b.x - c.b.R - c.b.r),
                  std::min(c.a.y - c.a.r, c.b.y - c.b.r), std::min(c.a.z - c.a.R - c.a.r, c.b.z - c.b.R - c.b.r),
                  std::max(c.a.x + c.a.R + c.a.r, c.b.x + c.b.R + c.b.r), std::max(c.a.y + c.a.r, c.b.y + c.b.r),
                  std::max(c.a.z + c.a.R + c.a.r, c.b.z + c.b.R + c.b.r), 1e-6);
        a.Delete();
    }
}

TEST_F(RevolvedRings, SeveralUnitedInOneGoMakeOneSolid)
{
    // Lips at twice their size: given the three rings at once the kernel
    // may hand them back untouched side by side.
    const std::vector<Ring> rings = {{76, 10, -5, 150, 185.2}, {76, 10, 5, 150, 185.2}, {76, 14, 0, 136, 182}};
    IAcad3DSolid body = revolved(rings[0]);
    for (std::size_t k = 1; k < rings.size(); ++k)
        body.Boolean(acUnion, revolved(rings[k]));
    EXPECT_EQ(ms().Count(), 1);
    EXPECT_EQ(count(body.entity()->shape(), TopAbs_SOLID), 1);
    EXPECT_TRUE(BRepCheck_Analyzer(body.entity()->shape()).IsValid());
    const double expected = ringsVolume(rings);
    EXPECT_NEAR(body.Volume(), expected, 1e-5 * expected);
}

TEST_F(RevolvedRings, OnOneAxisJoinCutAndMeetAsTheirSectionsDo)
{
    // A revolved ring (red) and a torus (blue) of radius 5 about one axis, 3
    // apart along it: their sections overlap in a lens, and every result is
    // symmetric about the ring radius 40, so its volume is 2 pi 40 times
    // the area of its section.
    const double r = 5, d = 3, R = 40;
    const double disc = pi * r * r;
    const double lens = 2 * r * r * std::acos(d / (2 * r)) - d / 2 * std::sqrt(4 * r * r - d * d);
    // The circles cross at 1.5 along the axis, sqrt(22.75) either side of
    // the ring radius.
    const double cross = std::sqrt(r * r - d * d / 4);
    struct Case {
        int operation;
        double area;
        std::set<int> colours;
        double low, high, reach; // along the axis; across it
        int faces;
    };
    const Case cases[] = {
        {acUnion, 2 * disc - lens, {1, 5}, -r, d + r, R + r, 4},
        {acSubtraction, disc - lens, {1}, -r, d / 2, R + r, 3},
        {acIntersection, lens, {1}, d - r, r, R + cross, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        IAcad3DSolid a = revolved({R, r, 0, 0, 0});
        a.put_color(1);
        IAcad3DSolid b = torus({R, r, 0, d, 0});
        b.put_color(5);
        a.Boolean(c.operation, b);
        EXPECT_EQ(ms().Count(), 1);
        EXPECT_NEAR(a.Volume(), 2 * pi * R * c.area, 1e-9 * 2 * pi * R * c.area);
        const SolidEntity& s = solidOf(a);
        EXPECT_TRUE(BRepCheck_Analyzer(s.shape()).IsValid());
        EXPECT_EQ(count(s.shape(), TopAbs_SOLID), 1);
        // The faces as the kernel's Boolean of the solids makes them.
        EXPECT_EQ(count(s.shape(), TopAbs_FACE), c.faces);
        std::set<int> colours;
        for (TopExp_Explorer e(s.shape(), TopAbs_FACE); e.More(); e.Next())
            colours.insert(s.faceColour(e.Current()).index);
        EXPECT_EQ(colours, c.colours);
        expectBox(a, -c.reach, c.low, -c.reach, c.reach, c.high, c.reach, 1e-6);
        a.Delete();
    }
}

// Solids 100 km and more from the origin keep too few digits below the
// millimetre for the kernel's tolerance: their Booleans are refused at once
// instead of running on without end.
TEST_F(Solids, BooleansBeyondAHundredKilometresAreRefused)
{
    IAcadModelSpace space = ms();
    IAcad3DSolid a = space.AddBox(AcadPoint(0, 0, 0), 2, 2, 2);
    IAcad3DSolid b = space.AddBox(AcadPoint(0, 1, 0), 2, 2, 2);
    a.Move(AcadPoint(0, 0, 0), AcadPoint(1e20, 0, 0));
    b.Move(AcadPoint(0, 0, 0), AcadPoint(1e20, 0, 0));
    try {
        a.Boolean(acSubtraction, b);
        ADD_FAILURE() << "the cut was made";
    } catch (const EOleException& e) {
        EXPECT_EQ(std::string(e.what()), "Ошибка моделирования: вычитание: тело дальше 100 км от начала координат");
    }
    IAcad3DSolid near = space.AddBox(AcadPoint(9e7, 0, 0), 2, 2, 2);
    near.Boolean(acUnion, space.AddBox(AcadPoint(9e7, 1, 0), 2, 2, 2));
    EXPECT_NEAR(near.Volume(), 12, 1e-6);
}

namespace {

// Balls and frusta made as the figure makes them: a half disc revolved
// about X, a frustum's outline revolved about Y, tilted about X, turned
// about Z and moved into place.
class Pieces : public DrawingTest {
protected:
    IAcad3DSolid ball(double r, double x, double y, double z)
    {
        f.SetProfile({{-r, 0}, {r, 0}, {-r, 0}});
        f.MakeProfileRegion({{0, -std::tan(pi / 4)}});
        IAcad3DSolid s = f.RevolveProfile(AcadPoint(0, 0, 0), AcadPoint(77, 0, 0));
        s.Move(AcadPoint(0, 0, 0), AcadPoint(x, y, z));
        return s;
    }
    IAcad3DSolid frustum(double r1, double r2, double length, double x, double y, double z, double tilt, double turn)
    {
        f.SetProfile({{0, 0}, {r1, 0}, {r2, length}, {0, length}, {0, 0}});
        f.MakeProfileRegion();
        IAcad3DSolid s = f.RevolveProfile(AcadPoint(0, 0, 0), AcadPoint(0, 77, 0));
        s.Rotate3D(AcadPoint(77, 0, 0), AcadPoint(0, 0, 0), tilt * pi / 180);
        s.Rotate3D(AcadPoint(0, 0, 77), AcadPoint(0, 0, 0), turn * pi / 180);
        s.Move(AcadPoint(0, 0, 0), AcadPoint(x, y, z));
        return s;
    }
    // A head: the neck and skull revolved, with balls and frusta on it.
    IAcad3DSolid head(bool buildEach)
    {
        f.SetProfile({{-87.39, 177.97}, {-87.39, 128.39}, {-86.67, 124.42}, {-81.15, 107.58}, {-75.78, 95.6},
                      {-75, 94.07}, {-68.73, 83.28}, {-55.46, 62.96}, {-52.95, 58.06}, {-55, 0}, {0, 0},
                      {0, 177.97}, {-87.39, 177.97}});
        f.MakeProfileRegion();
        IAcad3DSolid group = f.RevolveProfile(AcadPoint(0, 0, 0), AcadPoint(0, 77, 0));
        auto unite = [&](const IAcad3DSolid& piece) {
            group.Boolean(acUnion, piece);
            if (buildEach)
                group.Volume();
        };
        unite(ball(55, 0, 0, 0));
        unite(ball(88, 0, 182.2, 33.03));
        unite(ball(88, 0, 177.13, -4.46));
        unite(ball(88, 0, 181.2, 6.64));
        for (double s : {-1, 1})
            unite(ball(80, 8 * s, 179.79, 46));
        for (double s : {-1, 1}) {
            unite(frustum(20, 48, 53, 36 * s, 34, 96, 24.25, -9.75 * s));
            unite(frustum(48, 43.5, 53, 29.5 * s, 112.5, 62.5, 25, 20 * s));
            unite(frustum(16, 0, 35, 26 * s, 112, 104.5, -51, -40 * s));
        }
        for (const auto& [x, y] : {std::pair{26.0, 91.0}, {23.5, 96.0}, {26.0, 101.0}, {26.0, 104.0}, {26.0, 107.0},
                                   {26.5, 117.0}})
            for (double s : {-1, 1})
                unite(ball(49, x * s, y, 70));
        return group;
    }
    WorkingFields f{connection};
};

} // namespace

TEST_F(Pieces, ManyPendingUnionsLoseNoPiece)
{
    // United one by one, each union made at once; then all of them pending
    // and made together, where the kernel can drop a piece from the result
    // and still hand back a valid solid.
    const double oneByOne = head(true).Volume();
    IAcad3DSolid together = head(false);
    EXPECT_NEAR(together.Volume(), oneByOne, 1e-6 * oneByOne);
    AcadPoint lo, hi;
    together.GetBoundingBox(lo, hi);
    EXPECT_NEAR(lo[1], -55, 1e-6); // the neck ball's foot
    EXPECT_NEAR(hi[1], 270.2, 1e-6);
    EXPECT_TRUE(BRepCheck_Analyzer(together.entity()->shape()).IsValid());
}

TEST_F(Solids, PiecesUnitedAtOnceMakeTheSolidTheyMakeOneByOne)
{
    // A cone whose point stands inside a ball, with a tilted frustum and a
    // ball over its front: the kernel, given all four at once, once lost
    // most of the cone and still reported a valid solid.
    WorkingFields f(connection);
    auto cone = [&] {
        f.SetProfile({{0, 0}, {49, 0}, {0, 121.38}, {0, 121.38}, {0, 0}});
        f.MakeProfileRegion();
        IAcad3DSolid s = f.RevolveProfile(AcadPoint(0, 0, 0), AcadPoint(0, 77, 0));
        s.Move(AcadPoint(0, 0, 0), AcadPoint(0, 208, 247.58));
        return s;
    };
    auto frustum = [&] {
        f.SetProfile({{0, 0}, {24, 0}, {14, 123.24}, {0, 123.24}, {0, 0}});
        f.MakeProfileRegion();
        IAcad3DSolid s = f.RevolveProfile(AcadPoint(0, 0, 0), AcadPoint(0, 77, 0));
        s.Move(AcadPoint(0, 0, 0), AcadPoint(0, 208, 293.8));
        s.Rotate3D(AcadPoint(0, 192.14, 293.8), AcadPoint(77, 192.14, 293.8), -18.66 * pi / 180);
        return s;
    };
    auto ball = [&](double r, const AcadPoint& centre) {
        f.SetProfile({{-r, 0}, {r, 0}, {-r, 0}});
        f.MakeProfileRegion({{0, -1}});
        IAcad3DSolid s = f.RevolveProfile(AcadPoint(0, 0, 0), AcadPoint(77, 0, 0));
        s.Move(AcadPoint(0, 0, 0), centre);
        return s;
    };
    auto pieces = [&] {
        return std::vector<IAcad3DSolid>{cone(), frustum(), ball(24, AcadPoint(0, 212.68, 291.36)),
                                         ball(37, AcadPoint(-20, 326, 228))};
    };
    std::vector<IAcad3DSolid> oneByOne = pieces();
    for (std::size_t k = 1; k < oneByOne.size(); ++k) {
        oneByOne.front().Boolean(acUnion, oneByOne[k]);
        oneByOne.front().Volume();
    }
    std::vector<IAcad3DSolid> atOnce = pieces();
    for (std::size_t k = 1; k < atOnce.size(); ++k)
        atOnce.front().Boolean(acUnion, atOnce[k]);
    const double expected = oneByOne.front().Volume();
    EXPECT_NEAR(atOnce.front().Volume(), expected, 1e-5 * expected);
    EXPECT_EQ(count(atOnce.front().entity()->shape(), TopAbs_SOLID), 1);
    EXPECT_TRUE(BRepCheck_Analyzer(atOnce.front().entity()->shape()).IsValid());
    // The cone alone holds more than the tilted frustum and both balls.
    EXPECT_GT(expected, pi / 3 * 49 * 49 * 121.38);
}

// A frustum and a ball whose centre stands inside it (the figure's
// sideburn and temple tuft), the ball's pole 0.72 off the frustum's side:
// the kernel misses their crossing and hands back the frustum alone.
TEST_F(Solids, BallWithItsCentreInAFrustumJoinsIt)
{
    WorkingFields f(connection);
    f.SetProfile({{0, 0}, {15, 0}, {20, 50}, {0, 50}, {0, 0}});
    f.MakeProfileRegion();
    IAcad3DSolid frustum = f.RevolveProfile(AcadPoint(0, 0, 0), AcadPoint(0, 77, 0));
    frustum.Move(AcadPoint(0, 0, 0), AcadPoint(70, 120, 60));
    f.SetProfile({{-33, 0}, {33, 0}, {-33, 0}});
    f.MakeProfileRegion({{0, -1}});
    IAcad3DSolid ball = f.RevolveProfile(AcadPoint(0, 0, 0), AcadPoint(77, 0, 0));
    ball.Move(AcadPoint(0, 0, 0), AcadPoint(57, 165, 63));
    frustum.Boolean(acUnion, ball);
    EXPECT_GT(frustum.Volume(), 4 * pi / 3 * 33 * 33 * 33);
    expectBox(frustum, 24, 120, 30, 90, 198, 96);
}

// The check that a union of many pieces holds every one of them, given
// unions made right and unions made wrong on purpose: a piece left out, a
// piece cut short, a piece swallowed whole by another (which the union
// rightly leaves no face of), and pieces that share their surfaces with
// another piece but stand elsewhere.
#include "acad/solids/boolean.h"
#include "acad/solids/point_inside.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepClass3d_SolidClassifier.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <TopTools_ListOfShape.hxx>
#include <gp_Ax2.hxx>
#include <gtest/gtest.h>

#include <vector>

using acad::SolidPiece;

namespace {

SolidPiece piece(const TopoDS_Shape& shape)
{
    SolidPiece p;
    p.shape = shape;
    return p;
}

// The kernel's union of the shapes, in one go.
TopoDS_Shape fused(const std::vector<TopoDS_Shape>& shapes)
{
    TopTools_ListOfShape arguments, tools;
    arguments.Append(shapes.front());
    for (std::size_t i = 1; i < shapes.size(); ++i)
        tools.Append(shapes[i]);
    BRepAlgoAPI_Fuse fuse;
    fuse.SetArguments(arguments);
    fuse.SetTools(tools);
    fuse.Build();
    EXPECT_TRUE(fuse.IsDone());
    return fuse.Shape();
}

bool holds(const TopoDS_Shape& united, std::vector<SolidPiece> pieces)
{
    std::vector<SolidPiece*> set;
    for (SolidPiece& p : pieces)
        set.push_back(&p);
    return acad::geom::holdsEveryPiece(united, set);
}

// A plate, a rod through it, and a ball on the rod's end half out of the
// plate's reach.
struct Parts {
    TopoDS_Shape plate = BRepPrimAPI_MakeBox(gp_Pnt(-50, -50, 0), 100, 100, 10).Shape();
    TopoDS_Shape rod = BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(0, 0, -30), gp_Dir(0, 0, 1)), 8, 80).Shape();
    TopoDS_Shape ball = BRepPrimAPI_MakeSphere(gp_Pnt(0, 0, 50), 15).Shape();
    // A ball inside the plate, swallowed whole by it.
    TopoDS_Shape inner = BRepPrimAPI_MakeSphere(gp_Pnt(30, 30, 5), 3).Shape();
};

} // namespace

TEST(UnionChecks, UnionMadeRightHoldsEveryPieceEvenOneSwallowedWhole)
{
    const Parts p;
    EXPECT_TRUE(holds(fused({p.plate, p.rod, p.ball}), {piece(p.plate), piece(p.rod), piece(p.ball)}));
    // The inner ball leaves no face in the union: its points lie inside.
    EXPECT_TRUE(holds(fused({p.plate, p.rod, p.inner}), {piece(p.plate), piece(p.rod), piece(p.inner)}));
}

TEST(UnionChecks, PieceLeftOutOrCutShortIsFound)
{
    const Parts p;
    const std::vector<SolidPiece> all{piece(p.plate), piece(p.rod), piece(p.ball)};
    // The ball left out.
    EXPECT_FALSE(holds(fused({p.plate, p.rod}), all));
    // The rod's end above the plate cut off: only its part below and within
    // the plate, and the ball, remain.
    const TopoDS_Shape shortRod =
        BRepAlgoAPI_Cut(p.rod, BRepPrimAPI_MakeBox(gp_Pnt(-20, -20, 20), 40, 40, 20).Shape()).Shape();
    EXPECT_FALSE(holds(fused({p.plate, shortRod, p.ball}), all));
}

// Copies of one solid moved elsewhere share its surfaces: each face is found
// only where its own copy stands.
TEST(UnionChecks, CopiesSharingSurfacesAreToldApartByTheirPlaces)
{
    const Parts p;
    gp_Trsf aside;
    aside.SetTranslation(gp_Vec(12, 0, 0));
    const TopoDS_Shape rod2 = p.rod.Moved(TopLoc_Location(aside));
    EXPECT_TRUE(holds(fused({p.plate, p.rod, rod2}), {piece(p.plate), piece(p.rod), piece(rod2)}));
    // The moved copy left out: its faces share the first rod's surfaces.
    EXPECT_FALSE(holds(fused({p.plate, p.rod}), {piece(p.plate), piece(p.rod), piece(rod2)}));
}

// The guard's quick classification of points against a large union agrees
// with the kernel's own classifier everywhere: inside, outside, on faces,
// on edges (where rays from the point graze edges), in a hole through the
// body, between two solids of one result.
TEST(UnionChecks, PointsAreClassifiedAsTheKernelClassifiesThem)
{
    const Parts p;
    const TopoDS_Shape body = BRepAlgoAPI_Cut(fused({p.plate, p.rod, p.ball}),
                                              BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(25, 25, -5), gp_Dir(0, 0, 1)), 6, 20).Shape())
                                  .Shape();
    const TopoDS_Shape apart = BRepPrimAPI_MakeBox(gp_Pnt(70, -10, 0), 20, 20, 10).Shape();
    for (const TopoDS_Shape& shape : {body, fused({body, apart})}) {
        acad::geom::PointInside quick(shape);
        BRepClass3d_SolidClassifier kernel(shape);
        int in = 0, on = 0, out = 0;
        // A grid whose lines run along the plate's faces and edges, the
        // rod's axis and the hole's rim.
        for (double x : {-60.0, -50.0, -8.0, 0.0, 8.0, 19.0, 25.0, 31.0, 50.0, 75.0, 90.0})
            for (double y : {-60.0, -50.0, -10.0, 0.0, 10.0, 25.0, 50.0})
                for (double z : {-30.0, -10.0, 0.0, 5.0, 10.0, 35.0, 50.0, 65.0}) {
                    const gp_Pnt point(x, y, z);
                    kernel.Perform(point, 1e-6);
                    const TopAbs_State expected = kernel.State();
                    EXPECT_EQ(quick.state(point, 1e-6), expected) << x << ' ' << y << ' ' << z;
                    (expected == TopAbs_IN ? in : expected == TopAbs_ON ? on : out)++;
                }
        // The grid reaches every kind of place.
        EXPECT_GT(in, 20);
        EXPECT_GT(on, 20);
        EXPECT_GT(out, 20);
    }
}

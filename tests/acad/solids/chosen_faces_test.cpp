// A piece with some of its faces given anew for the kernel's general method
// (a cylinder as its circle swept along its axis): the same solid, its edges
// still lying on the faces' new surfaces where their curves on the faces
// say, whichever way the cylinder's axes turn (a mirrored cylinder's turn
// the other way).
#include "acad/solids/boolean.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <Geom2d_Curve.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Ax2.hxx>
#include <gtest/gtest.h>

#include <numbers>
#include <unordered_set>

using acad::SolidPiece;

namespace {

TEST(ChosenFaces, ACylinderSweptAlongItsAxisIsTheSameSolidWithItsEdgesOnItsFaces)
{
    constexpr double r = 3, h = 40;
    const TopoDS_Shape upright = BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(1, 2, 3), gp_Dir(0, 0, 1)), r, h).Shape();
    const TopoDS_Shape slanted = BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(-5, 7, 2), gp_Dir(1, 2, 3)), r, h).Shape();
    gp_Trsf mirror;
    mirror.SetMirror(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)));
    const TopoDS_Shape mirrored = BRepBuilderAPI_Transform(slanted, mirror, true).Shape();
    const struct {
        const char* name;
        TopoDS_Shape shape;
    } cases[] = {{"upright", upright}, {"slanted", slanted}, {"mirrored", mirrored}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SolidPiece piece;
        piece.shape = c.shape;
        std::unordered_set<const TopoDS_TShape*> side;
        for (TopExp_Explorer e(c.shape, TopAbs_FACE); e.More(); e.Next())
            if (BRepAdaptor_Surface(TopoDS::Face(e.Current()), false).GetType() == GeomAbs_Cylinder)
                side.insert(e.Current().TShape().get());
        ASSERT_EQ(side.size(), 1u);
        const TopoDS_Shape swept = acad::geom::revolved(piece, side).shape;

        EXPECT_TRUE(BRepCheck_Analyzer(swept).IsValid());
        GProp_GProps props;
        BRepGProp::VolumeProperties(swept, props);
        EXPECT_NEAR(props.Mass(), std::numbers::pi * r * r * h, 1e-9 * h * r * r);
        // No face left a cylinder for the kernel's own method; every edge's
        // curve on each face leads to the points of the edge itself.
        int faces = 0;
        for (TopExp_Explorer f(swept, TopAbs_FACE); f.More(); f.Next()) {
            const TopoDS_Face& face = TopoDS::Face(f.Current());
            const BRepAdaptor_Surface surface(face, false);
            EXPECT_NE(surface.GetType(), GeomAbs_Cylinder);
            ++faces;
            for (TopExp_Explorer x(face, TopAbs_EDGE); x.More(); x.Next()) {
                const TopoDS_Edge& edge = TopoDS::Edge(x.Current());
                if (BRep_Tool::Degenerated(edge))
                    continue;
                double first, last;
                const Handle(Geom2d_Curve) onFace = BRep_Tool::CurveOnSurface(edge, face, first, last);
                ASSERT_FALSE(onFace.IsNull());
                const BRepAdaptor_Curve along(edge);
                for (int i = 0; i <= 4; ++i) {
                    const double t = first + (last - first) * i / 4;
                    const gp_Pnt2d uv = onFace->Value(t);
                    EXPECT_LT(surface.Value(uv.X(), uv.Y()).Distance(along.Value(t)), 1e-9);
                }
            }
        }
        EXPECT_EQ(faces, 3);
    }
}

} // namespace

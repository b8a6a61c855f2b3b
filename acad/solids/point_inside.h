#pragma once
// Whether points lie inside a solid: many points against one large solid,
// as the guard of a union classifies points of its pieces against it. The
// kernel's classifier maps every edge of the solid to its faces again for
// each point (in the kernel's version here), which on a body of thousands
// of faces costs many times the classification itself. Here rays from the
// point are cast at the solid's faces, loaded once, and their crossings
// counted; where no ray crosses cleanly (a ray grazing an edge or touching
// a face, a point on the surface) the kernel's classifier decides.
#include <BRepClass3d_SolidClassifier.hxx>
#include <Bnd_Box.hxx>
#include <IntCurvesFace_ShapeIntersector.hxx>
#include <TopAbs_State.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Pnt.hxx>

#include <memory>

namespace acad::geom {

class PointInside {
public:
    explicit PointInside(const TopoDS_Shape& solid);
    PointInside(const PointInside&) = delete;
    PointInside& operator=(const PointInside&) = delete;

    // IN, OUT or ON (within the tolerance of the surface).
    TopAbs_State state(const gp_Pnt& point, double tolerance);

private:
    TopoDS_Shape shape_;
    Bnd_Box box_;
    IntCurvesFace_ShapeIntersector rays_;
    std::unique_ptr<BRepClass3d_SolidClassifier> kernel_;
};

} // namespace acad::geom

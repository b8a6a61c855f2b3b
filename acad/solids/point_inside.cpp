// Points classified against a solid by counting the crossings of rays.
#include "acad/solids/point_inside.h"

#include <BRepBndLib.hxx>
#include <Precision.hxx>
#include <gp_Dir.hxx>
#include <gp_Lin.hxx>

#include <cmath>

namespace acad::geom {

PointInside::PointInside(const TopoDS_Shape& solid) : shape_(solid)
{
    BRepBndLib::Add(solid, box_);
    rays_.Load(solid, Precision::Confusion());
}

TopAbs_State PointInside::state(const gp_Pnt& point, double tolerance)
{
    if (box_.IsOut(point))
        return TopAbs_OUT;
    // Directions askew to the axes and to one another, along which the
    // figure's faces seldom lie.
    static const gp_Dir directions[] = {gp_Dir(0.5773, 0.5571, 0.5970), gp_Dir(-0.6397, 0.3113, -0.7027),
                                        gp_Dir(0.2467, -0.9129, 0.3251)};
    for (const gp_Dir& d : directions) {
        rays_.Perform(gp_Lin(point, d), -tolerance, Precision::Infinite());
        if (!rays_.IsDone())
            continue;
        bool clean = true;
        int crossings = 0;
        for (int i = 1; i <= rays_.NbPnt() && clean; ++i) {
            if (rays_.WParameter(i) <= tolerance || rays_.State(i) != TopAbs_IN
                || rays_.Transition(i) == IntCurveSurface_Tangent)
                clean = false;
            ++crossings;
        }
        if (clean)
            return crossings % 2 == 1 ? TopAbs_IN : TopAbs_OUT;
    }
    if (!kernel_)
        kernel_ = std::make_unique<BRepClass3d_SolidClassifier>(shape_);
    kernel_->Perform(point, tolerance);
    return kernel_->State();
}

} // namespace acad::geom

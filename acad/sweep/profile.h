#pragma once
// The region a sweep carries, read as closed loops of B-spline curves in its
// plane: what the sweeps along a path and along a helix build their faces
// from.
#include <Geom_BSplineCurve.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>

#include <vector>

namespace acad::geom::sweeping {

// The tolerance of the vertices, edges and faces the sweeps make.
constexpr double kTol = 1e-7;

// A closed loop of the profile, each curve running along the loop.
struct Loop {
    std::vector<Handle(Geom_BSplineCurve)> curves;
};

struct ProfileFace {
    gp_Pnt origin;
    gp_Dir normal;
    std::vector<Loop> loops; // the outer loop first, counter-clockwise about the normal
};

// The loops of a flat face, the outer one counter-clockwise about its normal
// and the holes clockwise; a loop of one closed curve comes as two halves.
ProfileFace profileOf(const TopoDS_Face& face);

// A curve moved by a placement.
Handle(Geom_BSplineCurve) moved(const Handle(Geom_BSplineCurve)& c, const gp_Trsf& t);

} // namespace acad::geom::sweeping

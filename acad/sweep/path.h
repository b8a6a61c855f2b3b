#pragma once
// The sweep along a general path of points: where the region stands at each
// vertex, and the ruled solid between those places.
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>

#include <vector>

namespace acad::geom::sweeping {

// The placements of the region at the path's vertices.
std::vector<gp_Trsf> placements(const std::vector<gp_Pnt>& path);

// The solid a face sweeps through the placements, ruled between them;
// forward when the path leaves the face along its normal; scale sets the
// tolerance by which two positions of an edge count as one plane.
TopoDS_Shape buildSolid(const TopoDS_Face& face, const std::vector<gp_Trsf>& place, bool forward, double scale);

} // namespace acad::geom::sweeping

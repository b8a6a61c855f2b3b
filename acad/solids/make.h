#pragma once
// Solids made from regions, behind the model-space calls: extrusions,
// revolutions and sweeps, and the primitive solids. Every function either
// returns a valid solid or throws EOleException.
#include "acad/geometry/regions.h"

#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

#include <memory>
#include <vector>

namespace acad {
struct SweepRecord;
struct Revolution;
}

namespace acad::geom {

// A plain extrusion of one face: the face and the vector it was carried by.
struct Prism {
    TopoDS_Face face;
    gp_Vec vector;
};

// The faces of a region along its normal by the height (negative: the other
// way), the sides drawn in by the taper angle (radians). A plain extrusion
// of one face comes with its prism.
struct Extruded {
    TopoDS_Shape solid;
    std::shared_ptr<const Prism> prism;
};
Extruded extrude(const TopoDS_Shape& region, double height, double taper);

// A region turned right-handed about the axis by the angle (radians;
// negative turns the other way, beyond a full turn is a full turn). A region
// of one face turned a full turn, clear of the axis, comes with its record
// when one is asked for.
TopoDS_Shape revolve(const TopoDS_Shape& region, const gp_Pnt& axisPoint, const gp_Vec& axisDirection,
                     double angle, std::shared_ptr<const Revolution>* record = nullptr);

// A region carried along a path of points from where it lies: at each
// vertex the region stands turned and shifted as the path has turned and
// advanced up to it; between vertices the solid is ruled. A region of one
// face comes with the record by which its pieces join.
struct Swept {
    TopoDS_Shape solid;
    std::shared_ptr<const SweepRecord> record;
};
Swept sweep(const TopoDS_Shape& region, const std::vector<gp_Pnt>& path);

TopoDS_Shape box(const gp_Pnt& centre, double length, double width, double height);
TopoDS_Shape wedge(const gp_Pnt& centre, double length, double width, double height);
// A cylinder comes with its record when one is asked for.
TopoDS_Shape cylinder(const gp_Pnt& centre, double radius, double height,
                      std::shared_ptr<const Revolution>* record = nullptr);
TopoDS_Shape cone(const gp_Pnt& centre, double baseRadius, double height);
TopoDS_Shape sphere(const gp_Pnt& centre, double radius);
// A torus about Z through the centre; a ring radius up to the tube's makes
// the solid the self-crossing tube sweeps, without a hole. With its record
// when one is asked for.
TopoDS_Shape torus(const gp_Pnt& centre, double ringRadius, double tubeRadius,
                   std::shared_ptr<const Revolution>* record = nullptr);

} // namespace acad::geom

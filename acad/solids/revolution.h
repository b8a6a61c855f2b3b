#pragma once
// Records of solids of revolution: the profile in its half-plane through
// the axis and which face of the solid each profile edge turned into. Two
// such solids about one axis meet in the profiles' plane, so their Booleans
// are Booleans of regions, revolved once (acad/solids/revolution_boolean.cpp).
#include <BRepPrimAPI_MakeRevol.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Ax1.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>

#include <memory>
#include <utility>
#include <vector>

namespace acad {

// A solid made by turning a profile a full turn about an axis. The profile
// lies in one half-plane bounded by the axis, clear of the axis. The record
// holds for the solid it names only: any other shape has no record.
struct Revolution {
    gp_Ax1 axis;
    std::vector<TopoDS_Face> profile;
    TopoDS_Shape solid;
    // Each profile edge (by its own geometry) with the solid's face it made.
    std::vector<std::pair<TopoDS_Shape, TopoDS_Shape>> faces;
};

namespace geom {

// The record of a solid the kernel made by turning the faces a full turn,
// `faces` pairing each profile edge with the face it made; null unless the
// profile lies in one half-plane clear of the axis.
std::shared_ptr<const Revolution> revolutionRecord(const gp_Ax1& axis, std::vector<TopoDS_Face> profile,
                                                   const TopoDS_Shape& solid,
                                                   std::vector<std::pair<TopoDS_Shape, TopoDS_Shape>> faces);
// The record of a torus about Z through the centre (the kernel's torus, of
// one face).
std::shared_ptr<const Revolution> torusRecord(const gp_Pnt& centre, double ringRadius, double tubeRadius,
                                              const TopoDS_Shape& torus);
// The face of the solid that turning the profile edge made: as the kernel's
// revolution reports it, else the one face bounded by the circles of both
// its ends; null when there is none. `edgeFaces` holds the faces of every edge of the
// solid.
TopoDS_Shape madeFace(BRepPrimAPI_MakeRevol& revol, const TopoDS_Shape& edge,
                      const TopTools_IndexedDataMapOfShapeListOfShape& edgeFaces);
// The record moved rigidly with its solid, which now stands as `solid`.
std::shared_ptr<const Revolution> moved(const Revolution& record, const gp_Trsf& t, const TopoDS_Shape& solid);

} // namespace geom
} // namespace acad

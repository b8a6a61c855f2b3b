#pragma once
// Records of solids of revolution: the profile in its half-plane through
// the axis and which face of the solid each profile edge turned into. Two
// such solids about one axis meet in the profiles' plane, so their Booleans
// are Booleans of regions, revolved once (acad/solids/revolution_boolean.cpp).
#include <BRepPrimAPI_MakeRevol.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Ax1.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace acad {

// A solid made by turning a profile a full turn about an axis. The profile
// lies in one half-plane bounded by the axis; it may touch the axis or run
// along it, but not cross it. The record holds for the solid it names only:
// any other shape has no record.
struct Revolution {
    gp_Ax1 axis;
    std::vector<TopoDS_Face> profile;
    TopoDS_Shape solid;
    // Each profile edge (by its own geometry) with the solid's face it made;
    // an edge along the axis makes none and is not listed.
    std::vector<std::pair<TopoDS_Shape, TopoDS_Shape>> faces;
    // The radius of a ball, whose profile may be turned into any half-plane
    // about any axis through its centre (the axis's location); 0 otherwise.
    double ball = 0;
};

namespace geom {

// The record of a solid the kernel made by turning the faces a full turn,
// `faces` pairing each profile edge with the face it made (an edge along the
// axis is left out); null unless the profile lies in one half-plane bounded
// by the axis.
std::shared_ptr<const Revolution> revolutionRecord(const gp_Ax1& axis, std::vector<TopoDS_Face> profile,
                                                   const TopoDS_Shape& solid,
                                                   std::vector<std::pair<TopoDS_Shape, TopoDS_Shape>> faces);
// The record of a torus about Z through the centre (the kernel's torus, of
// one face).
std::shared_ptr<const Revolution> torusRecord(const gp_Pnt& centre, double ringRadius, double tubeRadius,
                                              const TopoDS_Shape& torus);
// The record of the kernel's cylinder standing on `base` along Z.
std::shared_ptr<const Revolution> cylinderRecord(const gp_Pnt& base, double radius, double height,
                                                 const TopoDS_Shape& cylinder);
// The section of a torus's tube in the half-plane that `side` points into
// from the axis through the centre: the disc of the tube's radius at the
// ring's radius from the axis, cut off at the axis where it reaches across
// (a ball's half disc at ring radius 0). With it the curved edge, the face's
// own.
std::pair<TopoDS_Face, TopoDS_Edge> tubeSection(const gp_Pnt& centre, const gp_Dir& axis, const gp_Dir& side,
                                                double ringRadius, double tubeRadius);
// The record of a ball (the kernel's sphere, of one face).
std::shared_ptr<const Revolution> ballRecord(const gp_Pnt& centre, double radius, const TopoDS_Shape& ball);
// A ball's record with its profile, a half disc, in the half-plane that
// `side` points into from the axis; null unless the axis runs through the
// ball's centre.
std::shared_ptr<const Revolution> ballAbout(const Revolution& ball, const gp_Ax1& axis, const gp_Dir& side,
                                            double tol);
// The direction from the axis into the profile's half-plane, towards its
// point farthest from the axis; none when the whole profile lies on it.
std::optional<gp_Dir> sideOf(const gp_Ax1& axis, const std::vector<TopoDS_Face>& profile);
// Whether the edge runs along the axis, within the tolerance.
bool alongAxis(const gp_Ax1& axis, const TopoDS_Shape& edge, double tol);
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

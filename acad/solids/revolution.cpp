// Records of solids of revolution: made where the layer turns a profile or
// makes a torus or a ball, moved with the solid.
#include "acad/solids/revolution.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRep_Tool.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Circ.hxx>
#include <gp_Lin.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <gp.hxx>

#include <algorithm>
#include <cmath>

namespace acad::geom {

namespace {

// Points along every edge of the faces.
std::vector<gp_Pnt> samples(const std::vector<TopoDS_Face>& profile)
{
    std::vector<gp_Pnt> points;
    for (const TopoDS_Face& face : profile)
        for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next()) {
            const BRepAdaptor_Curve c(TopoDS::Edge(e.Current()));
            for (int k = 0; k <= 16; ++k)
                points.push_back(c.Value(c.FirstParameter() + (c.LastParameter() - c.FirstParameter()) * k / 16));
        }
    return points;
}

// The part of the vector square to the axis.
gp_Vec across(const gp_Ax1& axis, const gp_Pnt& p)
{
    const gp_Vec along(axis.Direction());
    gp_Vec v(axis.Location(), p);
    return v - along * v.Dot(along);
}

// Whether every face lies in one half-plane bounded by the axis, touching
// the axis perhaps but not crossing it, judged by points along every edge.
bool inHalfPlane(const gp_Ax1& axis, const std::vector<TopoDS_Face>& profile)
{
    const std::vector<gp_Pnt> points = samples(profile);
    const std::optional<gp_Dir> side = sideOf(axis, profile);
    if (points.empty() || !side)
        return false;
    double reach = 0;
    for (const gp_Pnt& p : points)
        reach = std::max(reach, across(axis, p).Magnitude());
    const double tol = 1e-7 * std::max(1.0, reach);
    const gp_Vec normal = gp_Vec(axis.Direction()).Crossed(gp_Vec(*side));
    for (const gp_Pnt& p : points) {
        const gp_Vec v = across(axis, p);
        if (std::fabs(v.Dot(normal)) > tol || v.Dot(gp_Vec(*side)) < -tol)
            return false;
    }
    return true;
}

} // namespace

std::optional<gp_Dir> sideOf(const gp_Ax1& axis, const std::vector<TopoDS_Face>& profile)
{
    gp_Vec farthest;
    for (const gp_Pnt& p : samples(profile)) {
        const gp_Vec v = across(axis, p);
        if (v.Magnitude() > farthest.Magnitude())
            farthest = v;
    }
    if (farthest.Magnitude() <= 1e-9)
        return std::nullopt;
    return gp_Dir(farthest);
}

bool alongAxis(const gp_Ax1& axis, const TopoDS_Shape& edge, double tol)
{
    if (edge.ShapeType() != TopAbs_EDGE)
        return false;
    const BRepAdaptor_Curve c(TopoDS::Edge(edge));
    for (int k = 0; k <= 8; ++k)
        if (across(axis, c.Value(c.FirstParameter() + (c.LastParameter() - c.FirstParameter()) * k / 8)).Magnitude() >
            tol)
            return false;
    return true;
}

std::shared_ptr<const Revolution> revolutionRecord(const gp_Ax1& axis, std::vector<TopoDS_Face> profile,
                                                   const TopoDS_Shape& solid,
                                                   std::vector<std::pair<TopoDS_Shape, TopoDS_Shape>> faces)
{
    if (profile.empty() || !inHalfPlane(axis, profile))
        return nullptr;
    // An edge along the axis turns into no face.
    double reach = 0;
    for (const gp_Pnt& p : samples(profile))
        reach = std::max(reach, across(axis, p).Magnitude());
    const double tol = 1e-7 * std::max(1.0, reach);
    std::vector<std::pair<TopoDS_Shape, TopoDS_Shape>> made;
    for (auto& f : faces) {
        if (f.first.IsNull())
            return nullptr;
        if (alongAxis(axis, f.first, tol))
            continue;
        if (f.second.IsNull())
            return nullptr;
        made.push_back(std::move(f));
    }
    return std::make_shared<const Revolution>(Revolution{axis, std::move(profile), solid, std::move(made)});
}

std::pair<TopoDS_Face, TopoDS_Edge> tubeSection(const gp_Pnt& centre, const gp_Dir& axis, const gp_Dir& side,
                                                double ringRadius, double tubeRadius)
{
    const gp_Pnt middle = centre.Translated(gp_Vec(side) * ringRadius);
    const gp_Dir normal = axis.Crossed(side);
    TopoDS_Edge curved;
    TopoDS_Wire wire;
    if (ringRadius >= tubeRadius) {
        // The whole circle, from the point nearest the axis.
        curved = BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(middle, normal, side.Reversed()), tubeRadius)).Edge();
        wire = BRepBuilderAPI_MakeWire(curved).Wire();
    } else {
        // The arc beyond the axis and the chord along it.
        const double h = std::sqrt(tubeRadius * tubeRadius - ringRadius * ringRadius);
        const gp_Pnt south = centre.Translated(gp_Vec(axis) * -h);
        const gp_Pnt north = centre.Translated(gp_Vec(axis) * h);
        const gp_Pnt out = middle.Translated(gp_Vec(side) * tubeRadius);
        curved = BRepBuilderAPI_MakeEdge(GC_MakeArcOfCircle(south, out, north).Value()).Edge();
        wire = BRepBuilderAPI_MakeWire(curved, BRepBuilderAPI_MakeEdge(north, south).Edge()).Wire();
    }
    const TopoDS_Face face = BRepBuilderAPI_MakeFace(wire, true).Face();
    // The face's own copy of the curved edge.
    for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next())
        if (e.Current().IsSame(curved))
            return {face, TopoDS::Edge(e.Current())};
    return {face, curved};
}

std::shared_ptr<const Revolution> ballRecord(const gp_Pnt& centre, double radius, const TopoDS_Shape& ball)
{
    TopExp_Explorer face(ball, TopAbs_FACE);
    if (!face.More())
        return nullptr;
    const TopoDS_Shape only = face.Current();
    face.Next();
    if (face.More())
        return nullptr;
    const auto [disc, arc] = tubeSection(centre, gp::DZ(), gp::DX(), 0, radius);
    std::shared_ptr<const Revolution> r =
        revolutionRecord(gp_Ax1(centre, gp::DZ()), {disc}, ball, {{arc, only}});
    if (!r)
        return nullptr;
    Revolution withRadius = *r;
    withRadius.ball = radius;
    return std::make_shared<const Revolution>(std::move(withRadius));
}

std::shared_ptr<const Revolution> ballAbout(const Revolution& ball, const gp_Ax1& axis, const gp_Dir& side,
                                            double tol)
{
    if (!(ball.ball > 0) || ball.faces.size() != 1 || gp_Lin(axis).Distance(ball.axis.Location()) > tol)
        return nullptr;
    const gp_Pnt centre = gp_Lin(axis).Location().Translated(
        gp_Vec(axis.Direction()) * gp_Vec(axis.Location(), ball.axis.Location()).Dot(gp_Vec(axis.Direction())));
    const auto [disc, arc] = tubeSection(centre, axis.Direction(), side, 0, ball.ball);
    Revolution r{gp_Ax1(centre, axis.Direction()), {disc}, ball.solid, {{arc, ball.faces.front().second}}, ball.ball};
    return std::make_shared<const Revolution>(std::move(r));
}

std::shared_ptr<const Revolution> torusRecord(const gp_Pnt& centre, double ringRadius, double tubeRadius,
                                              const TopoDS_Shape& torus)
{
    TopExp_Explorer face(torus, TopAbs_FACE);
    if (!face.More())
        return nullptr;
    const TopoDS_Shape only = face.Current();
    face.Next();
    if (face.More())
        return nullptr;
    // The tube's section in the half-plane y = 0, x > 0 about the centre.
    const auto [disc, circle] = tubeSection(centre, gp::DZ(), gp::DX(), ringRadius, tubeRadius);
    return revolutionRecord(gp_Ax1(centre, gp::DZ()), {disc}, torus, {{circle, only}});
}

std::shared_ptr<const Revolution> cylinderRecord(const gp_Pnt& base, double radius, double height,
                                                 const TopoDS_Shape& cylinder)
{
    // The kernel's cylinder: its side, its bottom and its top.
    TopoDS_Shape side, bottom, top;
    for (TopExp_Explorer e(cylinder, TopAbs_FACE); e.More(); e.Next()) {
        const BRepAdaptor_Surface s(TopoDS::Face(e.Current()), false);
        if (s.GetType() == GeomAbs_Cylinder)
            side = e.Current();
        else if (s.GetType() == GeomAbs_Plane)
            (s.Plane().Location().Z() < base.Z() + height / 2 ? bottom : top) = e.Current();
    }
    if (side.IsNull() || bottom.IsNull() || top.IsNull())
        return nullptr;
    // The rectangle in the half-plane y = 0, x > 0 about the axis.
    const gp_Pnt pb = base.Translated(gp_Vec(radius, 0, 0));
    const TopoDS_Vertex a = BRepBuilderAPI_MakeVertex(base), b = BRepBuilderAPI_MakeVertex(pb),
                        c = BRepBuilderAPI_MakeVertex(pb.Translated(gp_Vec(0, 0, height))),
                        d = BRepBuilderAPI_MakeVertex(base.Translated(gp_Vec(0, 0, height)));
    const TopoDS_Edge ab = BRepBuilderAPI_MakeEdge(a, b).Edge(), bc = BRepBuilderAPI_MakeEdge(b, c).Edge(),
                      cd = BRepBuilderAPI_MakeEdge(c, d).Edge(), da = BRepBuilderAPI_MakeEdge(d, a).Edge();
    const TopoDS_Face rectangle = BRepBuilderAPI_MakeFace(BRepBuilderAPI_MakeWire(ab, bc, cd, da).Wire(), true).Face();
    std::vector<std::pair<TopoDS_Shape, TopoDS_Shape>> faces;
    for (TopExp_Explorer e(rectangle, TopAbs_EDGE); e.More(); e.Next()) {
        const TopoDS_Shape& edge = e.Current();
        faces.emplace_back(edge, edge.IsSame(ab) ? bottom : edge.IsSame(bc) ? side : edge.IsSame(cd) ? top : TopoDS_Shape());
    }
    return revolutionRecord(gp_Ax1(base, gp::DZ()), {rectangle}, cylinder, std::move(faces));
}

TopoDS_Shape madeFace(BRepPrimAPI_MakeRevol& revol, const TopoDS_Shape& edge,
                      const TopTools_IndexedDataMapOfShapeListOfShape& edgeFaces)
{
    const TopTools_ListOfShape& generated = revol.Generated(edge);
    if (generated.Extent() == 1 && generated.First().ShapeType() == TopAbs_FACE)
        return generated.First();
    // The kernel leaves out the seam of a plane face (an edge square to the
    // axis) and reports nothing for it: that face is the one bounded by
    // the circles of both its ends; where one end lies on the axis, the one
    // bounded by the other end's circle on which the edge lies.
    std::vector<TopoDS_Shape> common;
    bool first = true;
    for (TopoDS_Iterator v(edge); v.More(); v.Next()) {
        const TopTools_ListOfShape& circles = revol.Generated(v.Value());
        if (circles.Extent() != 1 || circles.First().ShapeType() != TopAbs_EDGE ||
            BRep_Tool::Degenerated(TopoDS::Edge(circles.First())))
            continue;
        const TopTools_ListOfShape* faces = edgeFaces.Seek(circles.First());
        if (!faces)
            return {};
        std::vector<TopoDS_Shape> next;
        for (const TopoDS_Shape& f : *faces)
            if (first || std::any_of(common.begin(), common.end(), [&](const TopoDS_Shape& c) { return c.IsSame(f); }))
                if (std::none_of(next.begin(), next.end(), [&](const TopoDS_Shape& c) { return c.IsSame(f); }))
                    next.push_back(f);
        common = std::move(next);
        first = false;
    }
    if (common.size() > 1) {
        const BRepAdaptor_Curve c(TopoDS::Edge(edge));
        const gp_Pnt middle = c.Value((c.FirstParameter() + c.LastParameter()) / 2);
        std::vector<TopoDS_Shape> holding;
        for (const TopoDS_Shape& f : common) {
            GeomAPI_ProjectPointOnSurf onto(middle, BRep_Tool::Surface(TopoDS::Face(f)));
            if (onto.NbPoints() > 0 && onto.LowerDistance() <= 1e-6 * std::max(1.0, middle.XYZ().Modulus()))
                holding.push_back(f);
        }
        common = std::move(holding);
    }
    if (first || common.size() != 1)
        return {};
    return common.front();
}

std::shared_ptr<const Revolution> moved(const Revolution& record, const gp_Trsf& t, const TopoDS_Shape& solid)
{
    Revolution r = record;
    const TopLoc_Location loc(t);
    r.axis.Transform(t);
    for (TopoDS_Face& f : r.profile)
        f.Move(loc);
    r.solid = solid;
    return std::make_shared<const Revolution>(std::move(r));
}

} // namespace acad::geom

// Records of solids of revolution: made where the layer turns a profile or
// makes a torus, moved with the solid.
#include "acad/solids/revolution.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS.hxx>
#include <gp_Circ.hxx>
#include <gp_Lin.hxx>

#include <algorithm>
#include <cmath>

namespace acad::geom {

namespace {

// Whether every face lies in one half-plane bounded by the axis and clear
// of it, judged by points along every edge.
bool inHalfPlane(const gp_Ax1& axis, const std::vector<TopoDS_Face>& profile)
{
    const gp_Lin line(axis);
    const gp_Vec along(axis.Direction());
    std::vector<gp_Pnt> points;
    for (const TopoDS_Face& face : profile)
        for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next()) {
            const BRepAdaptor_Curve c(TopoDS::Edge(e.Current()));
            for (int k = 0; k <= 16; ++k)
                points.push_back(c.Value(c.FirstParameter() + (c.LastParameter() - c.FirstParameter()) * k / 16));
        }
    if (points.empty())
        return false;
    double reach = 0;
    for (const gp_Pnt& p : points)
        reach = std::max(reach, line.Distance(p));
    const double tol = 1e-7 * std::max(1.0, reach);
    // The side the first point lies on, across the axis.
    gp_Vec side(axis.Location(), points.front());
    side -= along * side.Dot(along);
    if (side.Magnitude() <= tol)
        return false;
    side.Normalize();
    const gp_Vec normal = along.Crossed(side);
    for (const gp_Pnt& p : points) {
        const gp_Vec v(axis.Location(), p);
        if (std::fabs(v.Dot(normal)) > tol || v.Dot(side) <= tol)
            return false;
    }
    return true;
}

} // namespace

std::shared_ptr<const Revolution> revolutionRecord(const gp_Ax1& axis, std::vector<TopoDS_Face> profile,
                                                   const TopoDS_Shape& solid,
                                                   std::vector<std::pair<TopoDS_Shape, TopoDS_Shape>> faces)
{
    if (profile.empty() || !inHalfPlane(axis, profile))
        return nullptr;
    for (const auto& f : faces)
        if (f.first.IsNull() || f.second.IsNull())
            return nullptr;
    return std::make_shared<const Revolution>(Revolution{axis, std::move(profile), solid, std::move(faces)});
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
    const gp_Circ circle(gp_Ax2(centre.Translated(gp_Vec(ringRadius, 0, 0)), gp_Dir(0, 1, 0)), tubeRadius);
    const TopoDS_Edge edge = BRepBuilderAPI_MakeEdge(circle).Edge();
    const TopoDS_Face disc = BRepBuilderAPI_MakeFace(BRepBuilderAPI_MakeWire(edge).Wire()).Face();
    TopExp_Explorer e(disc, TopAbs_EDGE);
    return revolutionRecord(gp_Ax1(centre, gp_Dir(0, 0, 1)), {disc}, torus, {{e.Current(), only}});
}

TopoDS_Shape madeFace(BRepPrimAPI_MakeRevol& revol, const TopoDS_Shape& edge,
                      const TopTools_IndexedDataMapOfShapeListOfShape& edgeFaces)
{
    const TopTools_ListOfShape& generated = revol.Generated(edge);
    if (generated.Extent() == 1 && generated.First().ShapeType() == TopAbs_FACE)
        return generated.First();
    // The kernel leaves out the seam of a plane face (an edge square to the
    // axis) and reports nothing for it: that face is the one bounded by
    // the circles of both its ends.
    std::vector<TopoDS_Shape> common;
    bool first = true;
    for (TopoDS_Iterator v(edge); v.More(); v.Next()) {
        const TopTools_ListOfShape& circles = revol.Generated(v.Value());
        if (circles.Extent() != 1)
            return {};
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

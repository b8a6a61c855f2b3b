// Geometry in a plane: the refusals of bad input, edges of lines and arcs
// held to the kernel's tolerance, regions from polylines and circles, and a
// region's normal.
#include "acad/geometry/regions.h"

#include "acad/base/errors.h"
#include "acad/geometry/checks.h"
#include "acad/geometry/loop.h"

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepGProp.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <GProp_GProps.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Geom_Surface.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pln.hxx>

#include <algorithm>
#include <cmath>

namespace acad::geom {

void invalidInput(const char* what)
{
    throw EOleException(std::string("Неверные данные: ") + what, kErrInvalidInput);
}

void modelingError(const std::string& what)
{
    throw EOleException("Ошибка моделирования: " + what, kErrModeling);
}

gp_Pnt arcMiddle(const gp_Pnt& a, const gp_Pnt& b, double bulge, const gp_Dir& normal)
{
    const gp_Vec chord(a, b);
    const gp_Vec right = chord.Crossed(gp_Vec(normal)).Normalized();
    return a.Translated(chord * 0.5).Translated(right * (bulge * chord.Magnitude() / 2));
}

namespace {

// An edge of the curve between the points, its tolerance as wide as the
// curve's distance from them needs.
TopoDS_Edge toleratedEdge(const Handle(Geom_Curve)& curve, double first, double last, const gp_Pnt& a,
                          const gp_Pnt& b)
{
    const double tol = 2 * std::max({Precision::Confusion(), curve->Value(first).Distance(a),
                                     curve->Value(last).Distance(b),
                                     1e-15 * std::max(gp_Vec(a.XYZ()).Magnitude(), gp_Vec(b.XYZ()).Magnitude())});
    BRep_Builder builder;
    TopoDS_Edge edge;
    builder.MakeEdge(edge, curve, tol);
    TopoDS_Vertex va, vb;
    builder.MakeVertex(va, a, tol);
    builder.MakeVertex(vb, b, tol);
    builder.Add(edge, va.Oriented(TopAbs_FORWARD));
    builder.Add(edge, vb.Oriented(TopAbs_REVERSED));
    builder.Range(edge, first, last);
    return edge;
}

} // namespace

TopoDS_Edge lineEdge(const gp_Pnt& a, const gp_Pnt& b)
{
    const double length = a.Distance(b);
    if (!(length > 0))
        return {};
    try {
        BRepBuilderAPI_MakeEdge edge(a, b);
        if (edge.IsDone())
            return edge.Edge();
    } catch (const Standard_Failure&) {
    }
    return toleratedEdge(new Geom_Line(a, gp_Dir(gp_Vec(a, b))), 0, length, a, b);
}

TopoDS_Edge arcEdge(const gp_Pnt& a, const gp_Pnt& middle, const gp_Pnt& b)
{
    try {
        GC_MakeArcOfCircle arc(a, middle, b);
        if (arc.IsDone()) {
            BRepBuilderAPI_MakeEdge edge(arc.Value());
            if (edge.IsDone())
                return edge.Edge();
            const Handle(Geom_TrimmedCurve)& c = arc.Value();
            return toleratedEdge(c, c->FirstParameter(), c->LastParameter(), a, b);
        }
    } catch (const Standard_Failure&) {
    }
    // Too flat, or too far out, for a circle: its chord.
    return lineEdge(a, b);
}

TopoDS_Edge circleEdge(const gp_Ax2& position, double radius, double first, double last)
{
    Handle(Geom_Circle) circle = new Geom_Circle(position, radius);
    try {
        BRepBuilderAPI_MakeEdge edge(circle, first, last);
        if (edge.IsDone())
            return edge.Edge();
    } catch (const Standard_Failure&) {
    }
    return toleratedEdge(circle, first, last, circle->Value(first), circle->Value(last));
}

namespace {

double extentOf(const std::vector<gp_Pnt>& points)
{
    Bnd_Box box;
    for (const gp_Pnt& p : points)
        box.Add(p);
    return box.IsVoid() ? 0.0 : std::sqrt(box.SquareExtent());
}

} // namespace

TopoDS_Face regionFromPolyline(const std::vector<gp_Pnt>& points, const std::vector<double>& bulges,
                               const gp_Dir& normal)
{
    return guarded("область", [&]() -> TopoDS_Face {
        for (const gp_Pnt& p : points)
            requireFinite(p);
        requireWithinReach(points);
        const double tol = std::max(1e-9 * std::max(1.0, extentOf(points)), kTouching);
        if (points.size() < 3 || points.front().Distance(points.back()) > tol)
            invalidInput("контур не замкнут");
        const gp_Pln plane(points.front(), normal);
        for (const gp_Pnt& p : points)
            if (plane.Distance(p) > 10 * tol)
                invalidInput("контур не плоский");

        // The segments that have a length; the closing vertex is the first.
        struct Segment {
            gp_Pnt a, b;
            double bulge;
        };
        std::vector<Segment> segments;
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            if (points[i].Distance(points[i + 1]) <= tol)
                continue;
            const double bulge = i < bulges.size() ? bulges[i] : 0.0;
            if (!std::isfinite(bulge))
                invalidInput("выпуклость");
            segments.push_back({points[i], points[i + 1], bulge});
        }
        const bool hasArc = std::any_of(segments.begin(), segments.end(),
                                        [](const Segment& s) { return s.bulge != 0.0; });
        if (segments.size() < (hasArc ? 2u : 3u))
            invalidInput("контур вырожден");

        // The loop in the plane's own coordinates, its fins of no width taken
        // off, checked before the kernel sees it: a loop that crosses, touches
        // or runs back over itself would give a face that is no proper region.
        const gp_Ax3 axes(points.front(), normal);
        auto loopOf = [&] {
            Loop loop;
            for (std::size_t i = 0; i < segments.size(); ++i)
                loop.push_back({inPlane(axes, segments[i].a), inPlane(axes, segments[(i + 1) % segments.size()].a),
                                segments[i].bulge});
            return loop;
        };
        const std::vector<bool> keep = finlessSegments(loopOf(), kTouching);
        std::size_t kept = 0;
        for (std::size_t i = 0; i < segments.size(); ++i)
            if (keep[i])
                segments[kept++] = segments[i];
        segments.resize(kept);
        const Loop loop = loopOf();
        checkLoop(loop, kTouching);
        const double area = signedArea(loop);
        if (!(std::fabs(area) > tol * tol))
            invalidInput("контур вырожден");

        std::vector<TopoDS_Vertex> vertices;
        for (const Segment& s : segments)
            vertices.push_back(BRepBuilderAPI_MakeVertex(s.a));
        BRepBuilderAPI_MakeWire wire;
        for (std::size_t i = 0; i < segments.size(); ++i) {
            const Segment& s = segments[i];
            const TopoDS_Vertex& va = vertices[i];
            const TopoDS_Vertex& vb = vertices[(i + 1) % segments.size()];
            const gp_Pnt b = BRep_Tool::Pnt(vb);
            TopoDS_Edge edge;
            if (s.bulge == 0.0) {
                edge = BRepBuilderAPI_MakeEdge(va, vb);
            } else {
                GC_MakeArcOfCircle arc(s.a, arcMiddle(s.a, b, s.bulge, normal), b);
                if (!arc.IsDone())
                    invalidInput("дуга");
                edge = BRepBuilderAPI_MakeEdge(arc.Value(), va, vb);
            }
            wire.Add(edge);
            if (!wire.IsDone())
                invalidInput("контур разорван");
        }
        // The outer loop of a face runs counter-clockwise about its normal;
        // the loop's area says which way the polyline runs.
        const TopoDS_Wire boundary = area > 0 ? wire.Wire() : TopoDS::Wire(wire.Wire().Reversed());
        BRepBuilderAPI_MakeFace face(plane, boundary, false);
        if (!face.IsDone())
            invalidInput("область не построена");
        return face.Face();
    });
}

TopoDS_Face regionFromCircle(const gp_Pnt& centre, const gp_Dir& normal, double radius)
{
    requirePositive(radius, "радиус");
    requireFinite(centre);
    Bnd_Box reach;
    reach.Add(centre);
    reach.Enlarge(radius);
    double x0, y0, z0, x1, y1, z1;
    reach.Get(x0, y0, z0, x1, y1, z1);
    requireWithinReach(std::vector<gp_Pnt>{gp_Pnt(x0, y0, z0), gp_Pnt(x1, y1, z1)});
    return guarded("область", [&]() -> TopoDS_Face {
        const gp_Circ circle(gp_Ax2(centre, normal), radius);
        const TopoDS_Edge edge = BRepBuilderAPI_MakeEdge(circle);
        const TopoDS_Wire wire = BRepBuilderAPI_MakeWire(edge);
        return BRepBuilderAPI_MakeFace(gp_Pln(centre, normal), wire, true).Face();
    });
}

TopoDS_Shape copyOf(const TopoDS_Shape& shape)
{
    return BRepBuilderAPI_Copy(shape, false, false).Shape();
}

gp_Dir regionNormal(const TopoDS_Face& face)
{
    const Handle(Geom_Plane) plane = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(face));
    if (plane.IsNull())
        invalidInput("область не плоская");
    gp_Dir n = plane->Axis().Direction();
    if (face.Orientation() == TopAbs_REVERSED)
        n.Reverse();
    return n;
}

} // namespace acad::geom

// The region a sweep carries, read as loops of curves: the face's wires
// turned into B-spline curves running along each loop, the outer loop
// counter-clockwise about the region's normal and the holes the other way.
#include "acad/sweep/profile.h"

#include "acad/geometry/regions.h"

#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Tool.hxx>
#include <GeomConvert.hxx>
#include <Geom_Plane.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Wire.hxx>

#include <algorithm>

namespace acad::geom::sweeping {

namespace {

double signedArea(const Loop& loop, const gp_Dir& normal, const gp_Pnt& origin)
{
    gp_Vec sum(0, 0, 0);
    gp_Pnt prev;
    bool first = true;
    gp_Pnt start;
    for (const auto& c : loop.curves) {
        for (int k = 0; k < 8; ++k) {
            const double t = c->FirstParameter() + (c->LastParameter() - c->FirstParameter()) * k / 8;
            const gp_Pnt p = c->Value(t);
            if (first) {
                start = p;
                first = false;
            } else {
                sum += gp_Vec(origin, prev).Crossed(gp_Vec(origin, p));
            }
            prev = p;
        }
    }
    sum += gp_Vec(origin, prev).Crossed(gp_Vec(origin, start));
    return sum.Dot(gp_Vec(normal)) / 2;
}

void reverse(Loop& loop)
{
    std::reverse(loop.curves.begin(), loop.curves.end());
    for (auto& c : loop.curves)
        c = Handle(Geom_BSplineCurve)::DownCast(c->Reversed());
}
} // namespace

ProfileFace profileOf(const TopoDS_Face& face)
{
    ProfileFace profile;
    profile.normal = regionNormal(face); // refuses a face that is not flat
    profile.origin = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(face))->Location();
    const TopoDS_Wire outer = BRepTools::OuterWire(face);
    std::vector<TopoDS_Wire> wires{outer};
    for (TopExp_Explorer e(face, TopAbs_WIRE); e.More(); e.Next())
        if (!e.Current().IsSame(outer))
            wires.push_back(TopoDS::Wire(e.Current()));
    for (std::size_t w = 0; w < wires.size(); ++w) {
        Loop loop;
        for (BRepTools_WireExplorer ex(wires[w], face); ex.More(); ex.Next()) {
            const TopoDS_Edge& edge = ex.Current();
            double f, l;
            Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, f, l);
            if (curve.IsNull())
                continue; // a degenerated edge
            Handle(Geom_BSplineCurve) bs =
                GeomConvert::CurveToBSplineCurve(new Geom_TrimmedCurve(curve, f, l));
            if (edge.Orientation() == TopAbs_REVERSED)
                bs = Handle(Geom_BSplineCurve)::DownCast(bs->Reversed());
            loop.curves.push_back(bs);
        }
        if (loop.curves.empty())
            invalidInput("пустой контур");
        if (loop.curves.size() == 1) {
            // A loop of one closed curve is swept as two halves.
            const Handle(Geom_BSplineCurve) whole = loop.curves.front();
            const double f = whole->FirstParameter(), l = whole->LastParameter(), mid = (f + l) / 2;
            auto half = [&](double a, double b) {
                Handle(Geom_BSplineCurve) c = Handle(Geom_BSplineCurve)::DownCast(whole->Copy());
                c->Segment(a, b);
                return c;
            };
            loop.curves = {half(f, mid), half(mid, l)};
        }
        const double area = signedArea(loop, profile.normal, profile.origin);
        if ((w == 0) != (area > 0))
            reverse(loop);
        profile.loops.push_back(std::move(loop));
    }
    return profile;
}

Handle(Geom_BSplineCurve) moved(const Handle(Geom_BSplineCurve)& c, const gp_Trsf& t)
{
    return Handle(Geom_BSplineCurve)::DownCast(c->Transformed(t));
}
} // namespace acad::geom::sweeping

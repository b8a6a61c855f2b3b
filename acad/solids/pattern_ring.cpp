// A ring (or an open fan) of copies of one sector piece turned about an
// axis, each copy joined to the next across the plane they share: built
// from the sector's faces once, without the kernel's Boolean. The faces of the sector on the
// window's two planes are left out; its other faces on the right plane's
// side stay as they are and those on the left take the right side's edges,
// turned back by a step, so that every copy shares its edges with the next.
#include "acad/solids/pattern.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepLib.hxx>
#include <BRepTools_ReShape.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Precision.hxx>
#include <ShapeFix_Edge.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Datum3D.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <gp_Pln.hxx>

#include <cmath>
#include <optional>
#include <vector>

namespace acad::geom {

namespace {

// One of the window's two half-planes: through the axis, towards `side`.
struct HalfPlane {
    gp_Ax1 axis;
    gp_Dir side;
    gp_Dir normal;
    bool holds(const gp_Pnt& p, double tol) const
    {
        const gp_Vec v(axis.Location(), p);
        return std::fabs(v.Dot(gp_Vec(normal))) <= tol && v.Dot(gp_Vec(side)) >= -tol;
    }
};

HalfPlane halfPlane(const gp_Ax1& axis, const gp_Dir& middle, double angle)
{
    const gp_Dir side = middle.Rotated(axis, angle);
    return {axis, side, axis.Direction().Crossed(side)};
}

// The points of an edge that place it: its ends and its middle.
struct EdgePoints {
    gp_Pnt first, middle, last;
};

EdgePoints pointsOf(const TopoDS_Edge& e)
{
    TopoDS_Vertex v1, v2;
    TopExp::Vertices(e, v1, v2, true);
    const BRepAdaptor_Curve c(e);
    return {BRep_Tool::Pnt(v1), c.Value((c.FirstParameter() + c.LastParameter()) / 2), BRep_Tool::Pnt(v2)};
}

bool onPlane(const TopoDS_Edge& e, const HalfPlane& h, double tol)
{
    if (BRep_Tool::Degenerated(e))
        return false;
    const EdgePoints p = pointsOf(e);
    return h.holds(p.first, tol) && h.holds(p.middle, tol) && h.holds(p.last, tol);
}

// Whether the whole face lies on the half-plane: a flat face through the axis.
bool faceOnPlane(const TopoDS_Face& f, const HalfPlane& h, double tol)
{
    const BRepAdaptor_Surface s(f, false);
    if (s.GetType() != GeomAbs_Plane)
        return false;
    for (TopExp_Explorer e(f, TopAbs_EDGE); e.More(); e.Next())
        if (!onPlane(TopoDS::Edge(e.Current()), h, tol))
            return false;
    return true;
}

// The sides' pairs: each left edge with the right edge it turns into, and
// whether the two run the same way; each left vertex with its right one.
struct Seams {
    std::vector<TopoDS_Edge> left, right;
    std::vector<bool> sameWay;
    std::vector<TopoDS_Vertex> leftVertices, rightVertices;
};

// The edges of the faces lying on the half-plane, each once, forward.
std::vector<TopoDS_Edge> edgesOn(const std::vector<TopoDS_Face>& faces, const HalfPlane& h, double tol)
{
    TopTools_IndexedMapOfShape edges;
    for (const TopoDS_Face& f : faces)
        TopExp::MapShapes(f, TopAbs_EDGE, edges);
    std::vector<TopoDS_Edge> on;
    for (int i = 1; i <= edges.Extent(); ++i)
        if (onPlane(TopoDS::Edge(edges(i)), h, tol))
            on.push_back(TopoDS::Edge(edges(i).Oriented(TopAbs_FORWARD)));
    return on;
}

// Each left edge paired with the right edge it turns into by `step`, added
// to the seams; false when some edge has no partner.
bool paired(const std::vector<TopoDS_Edge>& lefts, const std::vector<TopoDS_Edge>& rights, const gp_Trsf& step,
            double tol, Seams& s)
{
    if (lefts.size() != rights.size())
        return false;
    std::vector<bool> taken(rights.size(), false);
    TopTools_IndexedMapOfShape leftVertices;
    for (const TopoDS_Vertex& v : s.leftVertices)
        leftVertices.Add(v);
    for (const TopoDS_Edge& l : lefts) {
        EdgePoints p = pointsOf(l);
        p.first.Transform(step);
        p.middle.Transform(step);
        p.last.Transform(step);
        std::optional<std::size_t> found;
        bool sameWay = true;
        for (std::size_t j = 0; j < rights.size() && !found; ++j) {
            if (taken[j])
                continue;
            const EdgePoints q = pointsOf(rights[j]);
            if (p.middle.Distance(q.middle) > tol)
                continue;
            if (p.first.Distance(q.first) <= tol && p.last.Distance(q.last) <= tol)
                found = j;
            else if (p.first.Distance(q.last) <= tol && p.last.Distance(q.first) <= tol)
                found = j, sameWay = false;
        }
        if (!found)
            return false;
        taken[*found] = true;
        s.left.push_back(l);
        s.right.push_back(rights[*found]);
        s.sameWay.push_back(sameWay);
        TopoDS_Vertex l1, l2, r1, r2;
        TopExp::Vertices(l, l1, l2, true);
        TopExp::Vertices(rights[*found], r1, r2, true);
        if (!sameWay)
            std::swap(r1, r2);
        for (const auto& [lv, rv] : {std::pair{l1, r1}, std::pair{l2, r2}})
            if (leftVertices.Add(lv) > int(s.leftVertices.size())) {
                s.leftVertices.push_back(lv);
                s.rightVertices.push_back(rv);
            }
    }
    return true;
}

std::optional<Seams> matchedSeams(const std::vector<TopoDS_Face>& faces, const HalfPlane& left, const HalfPlane& right,
                                  const gp_Trsf& step, double tol)
{
    Seams s;
    if (!paired(edgesOn(faces, left, tol), edgesOn(faces, right, tol), step, tol, s))
        return std::nullopt;
    return s;
}

// The sector's faces with the left side's edges and vertices replaced by
// the right side's, placed by `back`; the faces on curved surfaces get the
// curves of their new edges on them.
std::vector<TopoDS_Face> joinedFaces(const std::vector<TopoDS_Face>& faces, const Seams& s, const TopLoc_Location& back,
                                     double tol)
{
    Handle(BRepTools_ReShape) reshape = new BRepTools_ReShape;
    std::vector<TopoDS_Edge> placed;
    for (std::size_t i = 0; i < s.left.size(); ++i) {
        const TopoDS_Edge e = TopoDS::Edge(s.right[i].Moved(back));
        placed.push_back(e);
        reshape->Replace(s.left[i], s.sameWay[i] ? e : TopoDS::Edge(e.Reversed()));
    }
    for (std::size_t i = 0; i < s.leftVertices.size(); ++i)
        reshape->Replace(s.leftVertices[i].Oriented(TopAbs_FORWARD),
                         s.rightVertices[i].Moved(back).Oriented(TopAbs_FORWARD));
    std::vector<TopoDS_Face> result;
    ShapeFix_Edge fix;
    for (const TopoDS_Face& f : faces) {
        const TopoDS_Face g = TopoDS::Face(reshape->Apply(f));
        const bool flat = BRepAdaptor_Surface(g, false).GetType() == GeomAbs_Plane;
        if (!flat)
            for (TopExp_Explorer x(g, TopAbs_EDGE); x.More(); x.Next()) {
                const TopoDS_Edge& e = TopoDS::Edge(x.Current());
                double first = 0, last = 0;
                if (!BRep_Tool::CurveOnSurface(e, g, first, last).IsNull())
                    continue;
                fix.FixAddPCurve(e, g, false, tol);
                BRepLib::SameParameter(e, tol);
            }
        result.push_back(g);
    }
    return result;
}

// The shell's solid; null when some edge is not between two faces.
TopoDS_Shape closedSolid(TopoDS_Shell shell)
{
    TopTools_IndexedDataMapOfShapeListOfShape edgeFaces;
    TopExp::MapShapesAndAncestors(shell, TopAbs_EDGE, TopAbs_FACE, edgeFaces);
    for (int i = 1; i <= edgeFaces.Extent(); ++i)
        if (!BRep_Tool::Degenerated(TopoDS::Edge(edgeFaces.FindKey(i))) && edgeFaces(i).Extent() != 2)
            return {};
    shell.Closed(true);
    BRep_Builder b;
    TopoDS_Solid solid;
    b.MakeSolid(solid);
    b.Add(solid, shell);
    return solid;
}

} // namespace

bool flatAcross(const TopoDS_Shape& sector, const gp_Ax1& axis, const gp_Dir& middle, double step, double tol)
{
    const HalfPlane left = halfPlane(axis, middle, -step / 2), right = halfPlane(axis, middle, step / 2);
    for (TopExp_Explorer f(sector, TopAbs_FACE); f.More(); f.Next()) {
        const TopoDS_Face& face = TopoDS::Face(f.Current());
        if (BRepAdaptor_Surface(face, false).GetType() == GeomAbs_Plane)
            continue;
        for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next())
            if (onPlane(TopoDS::Edge(e.Current()), left, tol) || onPlane(TopoDS::Edge(e.Current()), right, tol))
                return false;
    }
    return true;
}

namespace {

// The copies of the sector from `from` steps on, `count` of them; round the
// full turn when `closed` (then from is 0 and count steps make the turn),
// else ended by the first copy's faces on its left half-plane and the last
// copy's on its right.
TopoDS_Shape turnedSectors(const TopoDS_Shape& sector, const gp_Ax1& axis, const gp_Dir& middle, double stepAngle,
                           int from, int count, bool closed, double tol)
{
    const HalfPlane left = halfPlane(axis, middle, -stepAngle / 2), right = halfPlane(axis, middle, stepAngle / 2);
    std::vector<TopoDS_Face> faces, leftEnd, rightEnd;
    for (TopExp_Explorer e(sector, TopAbs_FACE); e.More(); e.Next()) {
        const TopoDS_Face& f = TopoDS::Face(e.Current());
        if (faceOnPlane(f, left, tol))
            leftEnd.push_back(f);
        else if (faceOnPlane(f, right, tol))
            rightEnd.push_back(f);
        else
            faces.push_back(f);
    }
    gp_Trsf step;
    step.SetRotation(axis, stepAngle);
    const std::optional<Seams> seams = matchedSeams(faces, left, right, step, tol);
    if (!seams)
        return {};
    // Locations are kept as powers of one step, so that a copy's edges
    // placed one step on are the next copy's very edges; round the full
    // turn the first copy meets the last one through faces of its own.
    const TopLoc_Location one(new TopLoc_Datum3D(step));
    const std::vector<TopoDS_Face> joined = joinedFaces(faces, *seams, one.Inverted(), tol);
    BRep_Builder b;
    TopoDS_Shell shell;
    b.MakeShell(shell);
    const TopLoc_Location start = one.Powered(from), end = one.Powered(from + count - 1);
    if (closed) {
        for (const TopoDS_Face& f : joinedFaces(faces, *seams, one.Powered(count - 1), tol))
            b.Add(shell, f);
    } else {
        for (const std::vector<TopoDS_Face>* set : {&faces, &leftEnd})
            for (const TopoDS_Face& f : *set)
                b.Add(shell, f.Moved(start));
        for (const TopoDS_Face& f : rightEnd)
            b.Add(shell, f.Moved(end));
    }
    for (int k = from + 1; k < from + count; ++k) {
        const TopLoc_Location at = one.Powered(k);
        for (const TopoDS_Face& f : joined)
            b.Add(shell, f.Moved(at));
    }
    // Every edge between two faces, or the sides did not meet.
    return closedSolid(shell);
}

} // namespace

TopoDS_Shape ringOfSectors(const TopoDS_Shape& sector, const gp_Ax1& axis, const gp_Dir& middle, int n, double tol)
{
    if (n < 3)
        return {};
    return turnedSectors(sector, axis, middle, 2 * M_PI / n, 0, n, true, tol);
}

TopoDS_Shape fanOfSectors(const TopoDS_Shape& sector, const gp_Ax1& axis, const gp_Dir& middle, double step, int from,
                          int count, double tol)
{
    if (count < 1)
        return {};
    return turnedSectors(sector, axis, middle, step, from, count, false, tol);
}

TopoDS_Shape joinedRound(const std::vector<TopoDS_Shape>& pieces, const gp_Ax1& axis, const gp_Dir& middle,
                         const std::vector<double>& sides, double tol, std::size_t* apart)
{
    const std::size_t n = pieces.size();
    if (n < 2 || sides.size() != n)
        return {};
    std::vector<HalfPlane> planes;
    for (double angle : sides)
        planes.push_back(halfPlane(axis, middle, angle));
    // Each piece's faces but those on its two sides.
    std::vector<std::vector<TopoDS_Face>> kept(n);
    for (std::size_t i = 0; i < n; ++i)
        for (TopExp_Explorer e(pieces[i], TopAbs_FACE); e.More(); e.Next()) {
            const TopoDS_Face& f = TopoDS::Face(e.Current());
            if (!faceOnPlane(f, planes[i], tol) && !faceOnPlane(f, planes[(i + 1) % n], tol))
                kept[i].push_back(f);
        }
    // Every piece after the first takes its left neighbour's edges on its
    // left side, and the last takes the first's on its right side too.
    if (apart)
        *apart = n;
    BRep_Builder b;
    TopoDS_Shell shell;
    b.MakeShell(shell);
    for (const TopoDS_Face& f : kept[0])
        b.Add(shell, f);
    const gp_Trsf none;
    for (std::size_t i = 1; i < n; ++i) {
        Seams s;
        if (!paired(edgesOn(kept[i], planes[i], tol), edgesOn(kept[i - 1], planes[i], tol), none, tol, s)) {
            if (apart)
                *apart = i;
            return {};
        }
        if (i + 1 == n && !paired(edgesOn(kept[i], planes[0], tol), edgesOn(kept[0], planes[0], tol), none, tol, s)) {
            if (apart)
                *apart = 0;
            return {};
        }
        for (const TopoDS_Face& f : joinedFaces(kept[i], s, TopLoc_Location(), tol))
            b.Add(shell, f);
    }
    return closedSolid(shell);
}

} // namespace acad::geom

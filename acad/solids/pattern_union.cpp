// Unions of a solid of revolution and copies of one piece turned about its
// axis in equal steps round the full turn (a cap's ribs, a bore's spaces):
// copies that stand apart are united with the solid in one run of the
// kernel; copies that overlap are united only within one step's sector, from
// the copies that reach into it, and the sector is turned into every step
// (acad/solids/pattern_ring.cpp), so that the work grows with the piece's
// neighbours, not with every copy's. A union of the turned copies alone
// serves the cut of many such tools.
#include "acad/solids/pattern.h"

#include "acad/solids/boolean.h"
#include "acad/base/errors.h"
#include "acad/solids/jobs.h"

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <ShapeUpgrade_UnifySameDomain.hxx>
#include <BRep_Tool.hxx>
#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <Bnd_Box.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <gp_Ax3.hxx>

#include <algorithm>
#include <cmath>
#include <future>
#include <map>

namespace acad::geom {

namespace {

constexpr double kTurnTolerance = 1e-9;

// What places a piece: its vertices and its edges' middles, with its
// faces' kinds, for telling copies of one piece apart from other pieces.
struct Outline {
    std::vector<gp_Pnt> points;
    std::map<int, int> surfaces;
    int edges = 0;
};

Outline outlineOf(const TopoDS_Shape& shape)
{
    Outline o;
    TopTools_IndexedMapOfShape vertices, edges, faces;
    TopExp::MapShapes(shape, TopAbs_VERTEX, vertices);
    TopExp::MapShapes(shape, TopAbs_EDGE, edges);
    TopExp::MapShapes(shape, TopAbs_FACE, faces);
    for (int i = 1; i <= vertices.Extent(); ++i)
        o.points.push_back(BRep_Tool::Pnt(TopoDS::Vertex(vertices(i))));
    for (int i = 1; i <= edges.Extent(); ++i) {
        const TopoDS_Edge& e = TopoDS::Edge(edges(i));
        if (BRep_Tool::Degenerated(e))
            continue;
        const BRepAdaptor_Curve c(e);
        o.points.push_back(c.Value((c.FirstParameter() + c.LastParameter()) / 2));
    }
    o.edges = edges.Extent();
    for (int i = 1; i <= faces.Extent(); ++i)
        ++o.surfaces[int(BRepAdaptor_Surface(TopoDS::Face(faces(i)), false).GetType())];
    return o;
}

gp_Pnt centreOf(const std::vector<gp_Pnt>& points)
{
    gp_XYZ sum(0, 0, 0);
    for (const gp_Pnt& p : points)
        sum += p.XYZ();
    return gp_Pnt(sum / double(points.size()));
}

// Whether every point of one set has a point of the other within tol.
bool samePoints(const std::vector<gp_Pnt>& a, const std::vector<gp_Pnt>& b, double tol)
{
    if (a.size() != b.size())
        return false;
    std::vector<bool> taken(b.size(), false);
    for (const gp_Pnt& p : a) {
        bool found = false;
        for (std::size_t j = 0; j < b.size() && !found; ++j)
            if (!taken[j] && p.Distance(b[j]) <= tol)
                taken[j] = found = true;
        if (!found)
            return false;
    }
    return true;
}

// The copies of one piece turned about the axis: the direction from the
// axis to the first copy's middle, and the number of equal steps round the
// full turn that the copies take, one each.
struct Turned {
    gp_Dir middle;
    int steps = 0;
};

std::optional<Turned> turnedCopies(const std::vector<const SolidPiece*>& copies, const gp_Ax1& axis, double tol)
{
    const int n = int(copies.size());
    if (n < 3)
        return std::nullopt;
    const Outline first = outlineOf(copies.front()->shape);
    if (first.points.empty())
        return std::nullopt;
    const gp_Pnt centre = centreOf(first.points);
    const gp_Vec off = gp_Vec(axis.Location(), centre) -
                       gp_Vec(axis.Direction()) * gp_Vec(axis.Location(), centre).Dot(gp_Vec(axis.Direction()));
    if (off.Magnitude() <= tol)
        return std::nullopt;
    const gp_Dir middle(off);
    std::vector<double> turns;
    for (const SolidPiece* c : copies) {
        if (!c->colours.empty() || !c->labels.empty())
            return std::nullopt;
        const Outline o = c == copies.front() ? first : outlineOf(c->shape);
        if (o.edges != first.edges || o.surfaces != first.surfaces || o.points.size() != first.points.size())
            return std::nullopt;
        const gp_Vec v(axis.Location(), centreOf(o.points));
        const gp_Vec across = v - gp_Vec(axis.Direction()) * v.Dot(gp_Vec(axis.Direction()));
        if (across.Magnitude() <= tol)
            return std::nullopt;
        const double turn = gp_Vec(middle).AngleWithRef(across, gp_Vec(axis.Direction()));
        gp_Trsf t;
        t.SetRotation(axis, turn);
        std::vector<gp_Pnt> moved = first.points;
        for (gp_Pnt& p : moved)
            p.Transform(t);
        if (!samePoints(moved, o.points, tol))
            return std::nullopt;
        turns.push_back(turn < -kTurnTolerance ? turn + 2 * M_PI : std::max(turn, 0.0));
    }
    std::sort(turns.begin(), turns.end());
    for (int k = 0; k < n; ++k)
        if (std::fabs(turns[k] - k * 2 * M_PI / n) > kTurnTolerance * n)
            return std::nullopt;
    return Turned{middle, n};
}

// The frame with the axis as Z and `middle` as X.
gp_Trsf toLocal(const gp_Ax1& axis, const gp_Dir& middle)
{
    gp_Trsf t;
    t.SetTransformation(gp_Ax3(axis.Location(), axis.Direction(), middle));
    return t;
}

// The sector of the steps' half-angle either side of the middle, as a
// wedge reaching past the piece's box (in the local frame).
TopoDS_Shape wedge(const Bnd_Box& local, double half, const gp_Trsf& toGlobal)
{
    double x0, y0, z0, x1, y1, z1;
    local.Get(x0, y0, z0, x1, y1, z1);
    const double reach = 2 * (std::fabs(x1) + std::fabs(y0) + std::fabs(y1) + 1);
    const double margin = 0.1 * (z1 - z0) + 1;
    BRepBuilderAPI_MakePolygon outline(gp_Pnt(0, 0, z0 - margin), gp_Pnt(reach, -reach * std::tan(half), z0 - margin),
                                       gp_Pnt(reach, reach * std::tan(half), z0 - margin), true);
    const TopoDS_Face base = BRepBuilderAPI_MakeFace(outline.Wire(), true).Face();
    const TopoDS_Shape prism = BRepPrimAPI_MakePrism(base, gp_Vec(0, 0, z1 - z0 + 2 * margin)).Shape();
    return BRepBuilderAPI_Transform(prism, toGlobal, true).Shape();
}

Job jobOf(Job::Kind kind, std::vector<SolidPiece> pieces, bool check, bool threads = false)
{
    Job job;
    job.kind = kind;
    job.check = check;
    job.threads = threads;
    job.pieces = std::move(pieces);
    return job;
}

// The sector piece: the copies that reach into the sector, each cut to it,
// united; null when that is not one solid.
std::optional<SolidPiece> sectorOf(const SolidPiece& copy, const gp_Ax1& axis, const Turned& t, double half,
                                   const Bnd_Box& local, const gp_Trsf& toGlobal)
{
    const double step = 2 * M_PI / t.steps;
    const SolidPiece window{wedge(local, step / 2, toGlobal), {}, nullptr, nullptr};
    std::vector<std::future<SolidPiece>> cuts;
    // Every copy whose reach about the axis meets the sector, once.
    const int reach = std::min(int(std::ceil((half + step / 2) / step)), t.steps / 2);
    for (int j = -reach; j <= reach; ++j) {
        if (2 * j == t.steps)
            continue;
        gp_Trsf turn;
        turn.SetRotation(axis, j * step);
        SolidPiece c;
        c.shape = copy.shape.Moved(TopLoc_Location(turn));
        cuts.push_back(elsewhere(jobOf(Job::Kind::Common, {std::move(c), window}, false)));
    }
    std::vector<SolidPiece> slices;
    for (std::future<SolidPiece>& f : cuts) {
        try {
            slices.push_back(f.get());
        } catch (const EOleException&) {
            // A copy that does not reach into the sector.
        }
    }
    if (slices.empty())
        return std::nullopt;
    for (std::size_t i = 0; i < slices.size(); ++i)
        for (TopExp_Explorer e(slices[i].shape, TopAbs_FACE); e.More(); e.Next())
            slices[i].labels.set(e.Current(), int(i));
    SolidPiece sector = slices.size() == 1 ? slices.front()
                                           : elsewhere(jobOf(Job::Kind::Merge, std::move(slices), true)).get();
    if (solidCount(sector.shape) != 1)
        return std::nullopt;
    sector.labels.clear();
    sector.colours.clear();
    // The faces that the copies' pieces left side by side on one surface
    // made one, and the sector copied whole, placed by nothing, to join
    // copies of itself.
    ShapeUpgrade_UnifySameDomain unify(sector.shape, true, true, true);
    unify.Build();
    sector.shape = BRepBuilderAPI_Transform(unify.Shape(), gp_Trsf(), true).Shape();
    return sector;
}

} // namespace

namespace {

// The union of the base (a solid of revolution about the axis, or none)
// and the copies; nothing when they are no copies turned about the axis,
// when copies apart have no base to join, or when the kernel fails the way.
std::optional<SolidPiece> unionAbout(const SolidPiece* base, const std::vector<const SolidPiece*>& copies,
                                     const gp_Ax1& axis)
{
    const double tol = 1e-6 * std::max(1.0, size(copies.front()->shape));
    const std::optional<Turned> turned = turnedCopies(copies, axis, tol);
    if (!turned)
        return std::nullopt;
    try {
        // The copy's reach about the axis, from its box in the axis's frame.
        const gp_Trsf local = toLocal(axis, turned->middle);
        Bnd_Box box;
        BRepBndLib::Add(copies.front()->shape.Moved(TopLoc_Location(local)), box, false);
        double x0, y0, z0, x1, y1, z1;
        box.Get(x0, y0, z0, x1, y1, z1);
        if (x0 <= tol)
            return std::nullopt;
        const double half = std::max(std::atan2(y1, x0), std::atan2(-y0, x0));
        const double step = 2 * M_PI / turned->steps;
        std::vector<SolidPiece> all;
        if (base)
            all.push_back(*base);
        if (2 * half < step - kTurnTolerance) {
            // Copies apart: with the solid in one run, which goes over
            // each copy's faces once.
            if (!base)
                return std::nullopt;
            for (const SolidPiece* c : copies)
                all.push_back(*c);
            return elsewhere(jobOf(Job::Kind::Merge, std::move(all), true, true)).get();
        }
        const std::optional<SolidPiece> sector = sectorOf(*copies.front(), axis, *turned, half, box, local.Inverted());
        if (!sector)
            return std::nullopt;
        SolidPiece ring;
        ring.shape = ringOfSectors(sector->shape, axis, turned->middle, turned->steps, tol);
        if (ring.shape.IsNull())
            return std::nullopt;
        if (flatAcross(sector->shape, axis, turned->middle, turned->steps, tol)) {
            // The flat faces the steps cut (a ring's ends) made whole again.
            ShapeUpgrade_UnifySameDomain unify(ring.shape, true, true, true);
            unify.Build();
            ring.shape = unify.Shape();
        }
        if (!base) {
            checkSolid(ring.shape, opName(Op::Fuse), true);
            return ring;
        }
        all.push_back(std::move(ring));
        return elsewhere(jobOf(Job::Kind::Merge, std::move(all), true, true)).get();
    } catch (const EOleException&) {
        return std::nullopt;
    }
}

} // namespace

std::optional<SolidPiece> turnedUnion(const std::vector<SolidPiece>& pieces)
{
    if (pieces.size() < 4)
        return std::nullopt;
    const SolidPiece& base = pieces.front();
    if (!base.colours.empty() || !base.labels.empty())
        return std::nullopt;
    const std::optional<gp_Ax1> axis =
        base.revolution ? std::optional<gp_Ax1>(base.revolution->axis) : axisOfRevolution(base.shape);
    if (!axis)
        return std::nullopt;
    std::vector<const SolidPiece*> copies;
    for (std::size_t i = 1; i < pieces.size(); ++i)
        copies.push_back(&pieces[i]);
    return unionAbout(&base, copies, *axis);
}

std::optional<SolidPiece> turnedTools(const SolidPiece& receiver, const std::vector<SolidPiece>& tools)
{
    if (tools.size() < 3)
        return std::nullopt;
    const std::optional<gp_Ax1> axis =
        receiver.revolution ? std::optional<gp_Ax1>(receiver.revolution->axis) : axisOfRevolution(receiver.shape);
    if (!axis)
        return std::nullopt;
    std::vector<const SolidPiece*> copies;
    for (const SolidPiece& t : tools)
        copies.push_back(&t);
    return unionAbout(nullptr, copies, *axis);
}

} // namespace acad::geom

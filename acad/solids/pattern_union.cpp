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
// axis to the first copy's middle, the step between copies (radians) and
// their number, and whether the steps make the full turn; otherwise the
// copies, one a step from the first, go past it, and the last ones stand
// between the first ones (a fan closed by a gap narrower than a step).
struct Turned {
    gp_Dir middle;
    double step = 0;
    int count = 0;
    bool closed = true;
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
    const double step = turns.back() / (n - 1);
    for (int k = 0; k < n; ++k)
        if (std::fabs(turns[k] - k * step) > kTurnTolerance * n)
            return std::nullopt;
    // Round the full turn, or past it by less than a step.
    if (std::fabs(n * step - 2 * M_PI) <= kTurnTolerance * n)
        return Turned{middle, 2 * M_PI / n, n, true};
    if (n * step < 2 * M_PI)
        return std::nullopt;
    return Turned{middle, step, n, false};
}

// The frame with the axis as Z and `middle` as X.
gp_Trsf toLocal(const gp_Ax1& axis, const gp_Dir& middle)
{
    gp_Trsf t;
    t.SetTransformation(gp_Ax3(axis.Location(), axis.Direction(), middle));
    return t;
}

// The sector of the half-angle either side of the middle, as a wedge
// reaching past the piece's box (in the local frame), turned about the
// axis by `turn` from the piece's middle. At most a third of the turn.
TopoDS_Shape wedge(const Bnd_Box& local, double half, const gp_Trsf& toGlobal, double turn = 0)
{
    double x0, y0, z0, x1, y1, z1;
    local.Get(x0, y0, z0, x1, y1, z1);
    const double reach = 2 * (std::fabs(x1) + std::fabs(y0) + std::fabs(y1) + 1);
    const double margin = 0.1 * (z1 - z0) + 1;
    BRepBuilderAPI_MakePolygon outline(gp_Pnt(0, 0, z0 - margin), gp_Pnt(reach, -reach * std::tan(half), z0 - margin),
                                       gp_Pnt(reach, reach * std::tan(half), z0 - margin), true);
    const TopoDS_Face base = BRepBuilderAPI_MakeFace(outline.Wire(), true).Face();
    const TopoDS_Shape prism = BRepPrimAPI_MakePrism(base, gp_Vec(0, 0, z1 - z0 + 2 * margin)).Shape();
    gp_Trsf turned;
    turned.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), turn);
    return BRepBuilderAPI_Transform(prism, toGlobal * turned, true).Shape();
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

// The copies turned the given steps from the first, each cut to the
// window by a worker.
using Cuts = std::vector<std::future<SolidPiece>>;

Cuts cutsOf(const SolidPiece& copy, const gp_Ax1& axis, double step, const std::vector<int>& steps,
            const SolidPiece& window)
{
    Cuts cuts;
    for (int j : steps) {
        gp_Trsf turn;
        turn.SetRotation(axis, j * step);
        SolidPiece c;
        c.shape = copy.shape.Moved(TopLoc_Location(turn));
        cuts.push_back(elsewhere(jobOf(Job::Kind::Common, {std::move(c), window}, false)));
    }
    return cuts;
}

// Pieces to unite, labelled one by one, united by a worker when more than
// one; the future of the union.
std::future<SolidPiece> startMerge(std::vector<SolidPiece> pieces)
{
    if (pieces.size() == 1) {
        std::promise<SolidPiece> one;
        one.set_value(std::move(pieces.front()));
        return one.get_future();
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        pieces[i].labels.clear();
        for (TopExp_Explorer e(pieces[i].shape, TopAbs_FACE); e.More(); e.Next())
            pieces[i].labels.set(e.Current(), int(i));
    }
    return elsewhere(jobOf(Job::Kind::Merge, std::move(pieces), true));
}

// Copies side by side that overlap one another cost the kernel every pair
// when united at once: a few neighbours are united at a time, on workers
// side by side, and their unions then.
constexpr std::size_t kNeighbours = 6;

using Groups = std::vector<std::future<SolidPiece>>;

// The unions of the cut copies' groups started; none when no copy reaches
// into the window.
Groups startGroups(Cuts cuts)
{
    std::vector<SolidPiece> slices;
    for (std::future<SolidPiece>& f : cuts) {
        try {
            slices.push_back(f.get());
        } catch (const EOleException&) {
            // A copy that does not reach into the window.
        }
    }
    Groups groups;
    const std::size_t count = (slices.size() + kNeighbours - 1) / kNeighbours;
    for (std::size_t g = 0; g < count; ++g) {
        // As even as they go.
        const std::size_t from = g * slices.size() / count, to = (g + 1) * slices.size() / count;
        groups.push_back(startMerge({std::make_move_iterator(slices.begin() + std::ptrdiff_t(from)),
                                     std::make_move_iterator(slices.begin() + std::ptrdiff_t(to))}));
    }
    return groups;
}

// The union of the groups' unions started.
std::optional<std::future<SolidPiece>> startUnion(Groups groups)
{
    if (groups.empty())
        return std::nullopt;
    std::vector<SolidPiece> unions;
    for (std::future<SolidPiece>& g : groups)
        unions.push_back(g.get());
    return startMerge(std::move(unions));
}

// The union made; null when that is not one solid. Faces that the copies'
// pieces left side by side on one surface are made one, and the piece is
// copied whole, placed by nothing, to join copies of itself.
std::optional<SolidPiece> finishedUnion(std::optional<std::future<SolidPiece>> started)
{
    if (!started)
        return std::nullopt;
    SolidPiece piece = started->get();
    if (solidCount(piece.shape) != 1)
        return std::nullopt;
    piece.labels.clear();
    piece.colours.clear();
    ShapeUpgrade_UnifySameDomain unify(piece.shape, true, true, true);
    unify.Build();
    piece.shape = BRepBuilderAPI_Transform(unify.Shape(), gp_Trsf(), true).Shape();
    return piece;
}

std::optional<SolidPiece> unitedCuts(Cuts cuts)
{
    return finishedUnion(startUnion(startGroups(std::move(cuts))));
}

// How many steps from a copy the copies reach into its step's sector.
int reachInSteps(double half, double step)
{
    return int(std::ceil((half + step / 2) / step));
}

// The sector piece's cuts: the copies that reach into the first copy's
// step's sector, each cut to it.
Cuts sectorCuts(const SolidPiece& copy, const gp_Ax1& axis, const Turned& t, double half, const Bnd_Box& local,
                const gp_Trsf& toGlobal)
{
    SolidPiece window;
    window.shape = wedge(local, t.step / 2, toGlobal);
    // Every copy whose reach about the axis meets the sector, once.
    const int reach = t.closed ? std::min(reachInSteps(half, t.step), t.count / 2) : reachInSteps(half, t.step);
    std::vector<int> steps;
    for (int j = -reach; j <= reach; ++j)
        if (!t.closed || 2 * j != t.count)
            steps.push_back(j);
    return cutsOf(copy, axis, t.step, steps, window);
}

// The solid of copies past the full turn: every step's sector whose copies
// all come from the steps alike (farther from the gap between the last copy
// and the first than the copies reach) holds the first one's sector piece
// turned, so those are joined edge to edge as a fan; the rest, about the
// gap, is made window by window, a step wide each (the gap's two halves
// between the last copy and the first), from the copies reaching into it,
// cut to it: the copies of one window no more than a sector's. Nothing when
// the rest takes more than a third of the turn (few copies: united as they
// stand).
std::optional<SolidPiece> fanAbout(const SolidPiece* base, const SolidPiece& copy, const gp_Ax1& axis,
                                   const Turned& t, double half, const Bnd_Box& local, const gp_Trsf& toGlobal,
                                   double tol)
{
    const int reach = reachInSteps(half, t.step);
    const int fan = t.count - 2 * reach;
    const double a = t.step;
    if (fan < 2 || 2 * M_PI - fan * a > 2 * M_PI / 3)
        return std::nullopt;
    // The windows' sides, from the fan's end round to its start, as angles
    // from the first copy, about a step apart. Two copies meet on the
    // half-plane halfway between them, which the kernel cuts along badly:
    // the sides within the rest stand as far from those as they can.
    const double fanEnd = (t.count - 1 - reach) * a + a / 2, rest = 2 * M_PI - fan * a;
    const auto offHalves = [&](double x) {
        double nearest = HUGE_VAL;
        for (double from : {0.0, M_PI}) {
            const double r = std::fmod(std::fabs(x - from), a / 2);
            nearest = std::min({nearest, r, a / 2 - r});
        }
        return nearest;
    };
    const int windows = std::max(2, int(std::lround(rest / a)));
    std::vector<double> sides{fanEnd};
    for (int w = 1; w < windows; ++w) {
        const double at = fanEnd + w * rest / windows;
        double best = at;
        for (int k = -16; k <= 16; ++k) {
            const double x = at + k * a / 64;
            if (offHalves(x) > offHalves(best))
                best = x;
        }
        sides.push_back(best);
    }
    sides.push_back(fanEnd + rest);
    std::vector<Cuts> cuts;
    cuts.push_back(sectorCuts(copy, axis, t, half, local, toGlobal));
    for (std::size_t w = 0; w + 1 < sides.size(); ++w) {
        const double from = sides[w], to = sides[w + 1];
        SolidPiece window;
        window.shape = wedge(local, (to - from) / 2, toGlobal, (from + to) / 2);
        std::vector<int> near;
        for (int k = 0; k < t.count; ++k) {
            const double at = k * a < from - M_PI ? k * a + 2 * M_PI : k * a;
            if (at + half > from - kTurnTolerance && at - half < to + kTurnTolerance)
                near.push_back(k);
        }
        cuts.push_back(cutsOf(copy, axis, a, near, window));
    }
    std::vector<Groups> groups;
    for (Cuts& c : cuts)
        groups.push_back(startGroups(std::move(c)));
    std::vector<std::optional<std::future<SolidPiece>>> started;
    for (Groups& g : groups)
        started.push_back(startUnion(std::move(g)));
    std::vector<SolidPiece> pieces;
    for (auto& s : started) {
        std::optional<SolidPiece> piece = finishedUnion(std::move(s));
        if (!piece)
            return std::nullopt;
        pieces.push_back(std::move(*piece));
    }
    SolidPiece fanned;
    fanned.shape = fanOfSectors(pieces.front().shape, axis, t.middle, a, reach, fan, tol);
    if (fanned.shape.IsNull())
        return std::nullopt;
    const bool flat = flatAcross(pieces.front().shape, axis, t.middle, a, tol);
    // The fan and the windows joined edge to edge round the turn, the
    // solid then united with the base as a ring is. Two windows whose
    // common side the kernel split differently are united by it first.
    std::vector<TopoDS_Shape> round{fanned.shape};
    for (std::size_t i = 1; i < pieces.size(); ++i)
        round.push_back(pieces[i].shape);
    std::vector<double> at{reach * a - a / 2};
    at.insert(at.end(), sides.begin(), sides.end() - 1);
    SolidPiece ring;
    for (;;) {
        std::size_t apart = 0;
        ring.shape = joinedRound(round, axis, t.middle, at, tol, &apart);
        if (!ring.shape.IsNull() || apart < 2 || apart >= round.size())
            break;
        SolidPiece left, right;
        left.shape = round[apart - 1];
        right.shape = round[apart];
        round[apart - 1] = elsewhere(jobOf(Job::Kind::Merge, {std::move(left), std::move(right)}, false)).get().shape;
        round.erase(round.begin() + std::ptrdiff_t(apart));
        at.erase(at.begin() + std::ptrdiff_t(apart));
    }
    if (!ring.shape.IsNull() && flat) {
        // The flat faces the steps cut (a ring's ends) made whole again.
        ShapeUpgrade_UnifySameDomain unify(ring.shape, true, true, true);
        unify.Build();
        ring.shape = unify.Shape();
    }
    std::vector<SolidPiece> all;
    if (base)
        all.push_back(*base);
    if (ring.shape.IsNull()) {
        pieces.front() = std::move(fanned);
        all.insert(all.end(), pieces.begin(), pieces.end());
    } else if (!base) {
        checkSolid(ring.shape, opName(Op::Fuse), true);
        return ring;
    } else {
        all.push_back(std::move(ring));
    }
    return elsewhere(jobOf(Job::Kind::Merge, std::move(all), true, true)).get();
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
        const double step = turned->step;
        std::vector<SolidPiece> all;
        if (base)
            all.push_back(*base);
        if (2 * half < step - kTurnTolerance) {
            // Copies apart: with the solid in one run, which goes over each
            // copy's faces once. Past the full turn the last copies meet
            // the first ones, which the run takes much more memory for than
            // a union in groups does.
            if (!base || !turned->closed)
                return std::nullopt;
            for (const SolidPiece* c : copies)
                all.push_back(*c);
            return elsewhere(jobOf(Job::Kind::Merge, std::move(all), true, true)).get();
        }
        if (!turned->closed)
            return fanAbout(base, *copies.front(), axis, *turned, half, box, local.Inverted(), tol);
        const std::optional<SolidPiece> sector =
            unitedCuts(sectorCuts(*copies.front(), axis, *turned, half, box, local.Inverted()));
        if (!sector)
            return std::nullopt;
        SolidPiece ring;
        ring.shape = ringOfSectors(sector->shape, axis, turned->middle, turned->count, tol);
        if (ring.shape.IsNull())
            return std::nullopt;
        if (flatAcross(sector->shape, axis, turned->middle, step, tol)) {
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

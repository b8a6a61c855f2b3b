// The checks of a Boolean result: what the kernel reported as made can
// still be wrong (pieces left whole, a piece dropped, a volume that does not
// add up), and a finished solid must be valid.
#include "acad/solids/boolean.h"

#include "acad/base/errors.h"
#include "acad/base/fpu.h"
#include "acad/solids/point_inside.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepClass3d_SolidClassifier.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepGProp.hxx>
#include <BRepTools.hxx>
#include <BRepTopAdaptor_FClass2d.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <Precision.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Lin.hxx>
#include <Geom_Surface.hxx>
#include <TopLoc_Location.hxx>
#include <algorithm>
#include <functional>
#include <cmath>
#include <future>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace acad::geom {

namespace {

// The points on a 3 by 3 grid over the face's parameter range that lie on
// the face, each given to `visit` until it answers true; `skip` passes over
// a point before the costlier test of whether it lies on the face.
template <class Skip, class Visit>
bool anyGridPoint(const TopoDS_Face& face, Skip skip, Visit visit)
{
    constexpr int n = 4;
    double u0, u1, v0, v1;
    BRepTools::UVBounds(face, u0, u1, v0, v1);
    const BRepAdaptor_Surface surface(face, false);
    std::optional<BRepTopAdaptor_FClass2d> onFace;
    for (int i = 1; i < n; ++i)
        for (int j = 1; j < n; ++j) {
            const gp_Pnt2d uv(u0 + (u1 - u0) * i / n, v0 + (v1 - v0) * j / n);
            const gp_Pnt point = surface.Value(uv.X(), uv.Y());
            if (skip(point))
                continue;
            if (!onFace)
                onFace.emplace(face, Precision::Confusion());
            if (onFace->Perform(uv) != TopAbs_IN)
                continue;
            if (visit(point, uv))
                return true;
        }
    return false;
}

} // namespace

// Whether a point of a face of `a`, away from its edges, lies inside `b`.
// Faces are sampled on a grid over their parameter range; only faces and
// points within `b`'s box are classified, which is what costs.
bool reachesInto(const TopoDS_Shape& a, const TopoDS_Shape& b)
{
    const Bnd_Box reach = boxOf(b);
    std::optional<BRepClass3d_SolidClassifier> inside;
    for (TopExp_Explorer e(a, TopAbs_FACE); e.More(); e.Next()) {
        const TopoDS_Face& face = TopoDS::Face(e.Current());
        if (reach.IsOut(boxOf(face)))
            continue;
        const auto outsideReach = [&](const gp_Pnt& point) { return reach.IsOut(point); };
        const auto inB = [&](const gp_Pnt& point, const gp_Pnt2d&) {
            if (!inside)
                inside.emplace(b);
            inside->Perform(point, 10 * Precision::Confusion());
            return inside->State() == TopAbs_IN;
        };
        if (anyGridPoint(face, outsideReach, inB))
            return true;
    }
    return false;
}

// Solids of one result that overlap: the kernel missed where they meet
// (a ball coinciding with another piece's end ball, for one) and left both
// whole instead of joining them.
bool overlappingSolids(const TopoDS_Shape& shape)
{
    std::vector<TopoDS_Shape> solids;
    std::vector<Bnd_Box> boxes;
    for (TopExp_Explorer e(shape, TopAbs_SOLID); e.More(); e.Next()) {
        solids.push_back(e.Current());
        BRepBndLib::Add(e.Current(), boxes.emplace_back());
    }
    for (std::size_t i = 0; i < solids.size(); ++i)
        for (std::size_t j = i + 1; j < solids.size(); ++j)
            if (!boxes[i].IsOut(boxes[j]) && (reachesInto(solids[i], solids[j]) || reachesInto(solids[j], solids[i])))
                return true;
    return false;
}

std::vector<FaceCylinder> cylindersOf(const TopoDS_Shape& shape)
{
    std::vector<FaceCylinder> found;
    for (TopExp_Explorer e(shape, TopAbs_FACE); e.More(); e.Next()) {
        const BRepAdaptor_Surface s(TopoDS::Face(e.Current()), false);
        if (s.GetType() != GeomAbs_Cylinder)
            continue;
        FaceCylinder& c = found.emplace_back();
        c.face = e.Current().TShape().get();
        c.surface = s.Cylinder();
        BRepBndLib::Add(e.Current(), c.box);
    }
    return found;
}

namespace {

// The angle between two cylinders' axes, up to a right angle; none when the
// cylinders' boxes stand apart.
std::optional<double> axesAngle(const FaceCylinder& p, const FaceCylinder& q)
{
    if (p.box.IsOut(q.box))
        return std::nullopt;
    const double angle = p.surface.Axis().Direction().Angle(q.surface.Axis().Direction());
    return std::min(angle, M_PI - angle);
}

double axesApart(const FaceCylinder& p, const FaceCylinder& q)
{
    return gp_Lin(p.surface.Axis()).Distance(gp_Lin(q.surface.Axis()));
}

} // namespace

bool sideBySide(const FaceCylinder& p, const FaceCylinder& q)
{
    const std::optional<double> angle = axesAngle(p, q);
    if (!angle || *angle <= Precision::Angular() || *angle >= 0.03)
        return false;
    return axesApart(p, q) < p.surface.Radius() + q.surface.Radius();
}

bool parallelBeside(const FaceCylinder& p, const FaceCylinder& q)
{
    const std::optional<double> angle = axesAngle(p, q);
    if (!angle || *angle > Precision::Angular())
        return false;
    const double r = p.surface.Radius(), s = q.surface.Radius();
    if (std::max(r, s) > 4 * std::min(r, s))
        return false;
    const double apart = axesApart(p, q);
    return apart > Precision::Confusion() && apart < r + s;
}

std::unordered_set<const TopoDS_TShape*> sideBySideFaces(const TopoDS_Shape& a, const TopoDS_Shape& b)
{
    std::unordered_set<const TopoDS_TShape*> faces;
    const std::vector<FaceCylinder> ca = cylindersOf(a);
    if (ca.empty())
        return faces;
    for (const FaceCylinder& q : cylindersOf(b))
        for (const FaceCylinder& p : ca)
            if (!faces.count(p.face) && sideBySide(p, q))
                faces.insert(p.face);
    return faces;
}

bool nearlySideBySide(const TopoDS_Shape& a, const TopoDS_Shape& b)
{
    return !sideBySideFaces(a, b).empty();
}

namespace {

// Whether the point lies on the inner side of the piece's face nearest to
// it: a second opinion, by another method, where the classifier by rays has
// been seen to take a point outside two capsules side by side for one inside.
// A point nearest an edge or a vertex keeps the classifier's answer.
bool insideByNearestFace(const gp_Pnt& point, const TopoDS_Shape& piece)
{
    TopoDS_Compound faces;
    BRep_Builder builder;
    builder.MakeCompound(faces);
    for (TopExp_Explorer e(piece, TopAbs_FACE); e.More(); e.Next())
        builder.Add(faces, e.Current());
    BRepExtrema_DistShapeShape nearest(BRepBuilderAPI_MakeVertex(point).Vertex(), faces);
    if (!nearest.IsDone() || nearest.NbSolution() == 0 || nearest.SupportTypeShape2(1) != BRepExtrema_IsInFace)
        return true;
    const TopoDS_Face face = TopoDS::Face(nearest.SupportOnShape2(1));
    double u, v;
    nearest.ParOnFaceS2(1, u, v);
    gp_Pnt on;
    gp_Vec du, dv;
    BRepAdaptor_Surface(face, false).D1(u, v, on, du, dv);
    gp_Vec normal = du.Crossed(dv);
    if (face.Orientation() == TopAbs_REVERSED)
        normal.Reverse();
    return gp_Vec(on, point).Dot(normal) < 0;
}

// Whether a face of the union lies inside one of its pieces: the kernel
// missed where another piece crosses that face (two cylinders nearly side by
// side) and kept it whole, inside and out. A face of a union lies on its
// boundary, never inside a piece. Faces are sampled on a grid over their
// parameter range.
bool sinksIntoPiece(const TopoDS_Shape& united, const std::vector<const SolidPiece*>& pieces)
{
    struct Piece {
        Bnd_Box box;
        std::unique_ptr<BRepClass3d_SolidClassifier> inside;
        std::unordered_set<const Geom_Surface*> surfaces;
    };
    std::vector<Piece> checked(pieces.size());
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        BRepBndLib::Add(pieces[k]->shape, checked[k].box);
        for (TopExp_Explorer e(pieces[k]->shape, TopAbs_FACE); e.More(); e.Next()) {
            TopLoc_Location where;
            checked[k].surfaces.insert(BRep_Tool::Surface(TopoDS::Face(e.Current()), where).get());
        }
    }
    constexpr int n = 4;
    for (TopExp_Explorer e(united, TopAbs_FACE); e.More(); e.Next()) {
        const TopoDS_Face& face = TopoDS::Face(e.Current());
        // A face on a piece's own surface is a part of that piece's
        // boundary: only the other pieces can hold it.
        TopLoc_Location where;
        const Geom_Surface* own = BRep_Tool::Surface(face, where).get();
        double u0, u1, v0, v1;
        BRepTools::UVBounds(face, u0, u1, v0, v1);
        const BRepAdaptor_Surface surface(face, false);
        for (int i = 1; i < n; ++i)
            for (int j = 1; j < n; ++j) {
                const gp_Pnt2d uv(u0 + (u1 - u0) * i / n, v0 + (v1 - v0) * j / n);
                gp_Pnt point;
                bool onFace = false;
                for (std::size_t k = 0; k < pieces.size(); ++k) {
                    Piece& p = checked[k];
                    if (p.surfaces.count(own))
                        continue;
                    if (!onFace) {
                        if (BRepClass_FaceClassifier(face, uv, Precision::Confusion()).State() != TopAbs_IN)
                            break;
                        onFace = true;
                        point = surface.Value(uv.X(), uv.Y());
                    }
                    if (p.box.IsOut(point))
                        continue;
                    if (!p.inside)
                        p.inside = std::make_unique<BRepClass3d_SolidClassifier>(pieces[k]->shape);
                    p.inside->Perform(point, 10 * Precision::Confusion());
                    if (p.inside->State() == TopAbs_IN && insideByNearestFace(point, pieces[k]->shape))
                        return true;
                }
            }
    }
    return false;
}

// Whether the union leaves out the centre of a small piece (a ball, a
// frustum) whose centre lies inside it: the kernel, given a cone whose point
// stands in a ball, has dropped most of the cone and still made a valid
// solid. Larger pieces, the body so far, are left to the volume check. The
// union's solids are classified against as `inUnion` gives them, made once
// for all the pieces.
template <class InUnion>
bool losesCentre(const TopoDS_Shape& piece, InUnion inUnion)
{
    int faces = 0;
    for (TopExp_Explorer e(piece, TopAbs_FACE); e.More() && faces <= 16; e.Next())
        ++faces;
    if (faces > 16)
        return false;
    GProp_GProps props;
    BRepGProp::VolumeProperties(piece, props);
    if (!(props.Mass() > 0))
        return false;
    const gp_Pnt centre = props.CentreOfMass();
    if (BRepClass3d_SolidClassifier(piece, centre, Precision::Confusion()).State() != TopAbs_IN)
        return false;
    return !inUnion(centre);
}

} // namespace

// A result that the kernel reported as made can still be wrong: a union
// without a solid, one whose solids overlap, or one holding less than its
// largest piece or more than all of them together, is a failure. With
// `check` the result is also checked as a solid; otherwise a later check
// covers it.
void verify(Op op, const SolidPiece& r, const std::vector<const SolidPiece*>& arguments,
            const std::vector<const SolidPiece*>& tools, bool check)
{
    const int solids = solidCount(r.shape);
    if (op == Op::Fuse && solids == 0)
        modelingError("объединение: тело пропало");
    if (op == Op::Fuse && solids > 1 && overlappingSolids(r.shape))
        modelingError("объединение: тела не слились");
    if (op == Op::Fuse) {
        std::vector<std::unique_ptr<BRepClass3d_SolidClassifier>> solidsOfUnion;
        const auto inUnion = [&](const gp_Pnt& point) {
            if (solidsOfUnion.empty())
                for (TopExp_Explorer e(r.shape, TopAbs_SOLID); e.More(); e.Next())
                    solidsOfUnion.push_back(std::make_unique<BRepClass3d_SolidClassifier>(e.Current()));
            for (const auto& solid : solidsOfUnion) {
                solid->Perform(point, Precision::Confusion());
                if (solid->State() != TopAbs_OUT)
                    return true;
            }
            return false;
        };
        for (const auto* list : {&arguments, &tools})
            for (const SolidPiece* p : *list) {
                endIfStopped();
                if (losesCentre(p->shape, inUnion))
                    modelingError("объединение: часть тела пропала");
            }
    }
    if (op == Op::Fuse && solids > 0 && arguments.size() == 1 && tools.size() == 1 &&
        nearlySideBySide(arguments.front()->shape, tools.front()->shape) &&
        sinksIntoPiece(r.shape, {arguments.front(), tools.front()}))
        modelingError("объединение: тела не слились");
    // Two pieces that reach into one another have something in common.
    if (op == Op::Common && solids == 0 && arguments.size() == 1 && tools.size() == 1) {
        const TopoDS_Shape& a = arguments.front()->shape;
        const TopoDS_Shape& b = tools.front()->shape;
        if (boxesOverlap(a, b) && (reachesInto(a, b) || reachesInto(b, a)))
            modelingError("пересечение: тела не пересеклись");
    }
    if (solids == 0 || (!check && op != Op::Fuse))
        return;
    endIfStopped();
    // Only a union's volume is compared; otherwise it need only be positive.
    // A union's volume is compared even where its check is left to a later
    // one: a piece lost here would be lost from that one's pieces too.
    const double volume = check ? checkSolid(r.shape, opName(op), op == Op::Fuse) : volumeOf(r);
    if (check && op == Op::Fuse)
        knowVolume(r, volume);
    if (op != Op::Fuse)
        return;
    const auto bounds = [&](const std::function<double(const SolidPiece&)>& of) {
        double largest = 0, total = 0;
        for (const auto* list : {&arguments, &tools})
            for (const SolidPiece* p : *list) {
                const double v = of(*p);
                largest = std::max(largest, v);
                total += v;
            }
        return std::make_pair(largest, total);
    };
    const auto within = [](double v, std::pair<double, double> b, double slack) {
        return v >= b.first * (1 - slack) && v <= b.second * (1 + slack);
    };
    endIfStopped();
    const auto plain = bounds([](const SolidPiece& p) { return volumeOf(p); });
    if (within(volume, plain, 1e-7))
        return;
    endIfStopped();
    // The plain integration of a curved face trimmed across its own
    // parameters can be some millionths off: near the bounds, the volumes
    // are worked out again to a billionth before the union is refused.
    if (within(volume, plain, 1e-4) &&
        within(preciseVolumeOf(r.shape), bounds([](const SolidPiece& p) { return preciseVolumeOf(p.shape); }), 1e-7))
        return;
    modelingError("объединение: объем не сходится");
}

double preciseVolumeOf(const TopoDS_Shape& shape)
{
    GProp_GProps props;
    BRepGProp::VolumeProperties(shape, props, 1e-9, true);
    return props.Mass();
}

double volumeOf(const TopoDS_Shape& shape)
{
    GProp_GProps props;
    BRepGProp::VolumeProperties(shape, props);
    return props.Mass();
}

double volumeOf(const SolidPiece& piece)
{
    if (piece.volumeOf.IsNull() || piece.volumeOf != piece.shape.TShape() ||
        piece.volumeOrientation != piece.shape.Orientation())
        knowVolume(piece, volumeOf(piece.shape));
    return piece.volume;
}

void knowVolume(const SolidPiece& piece, double volume)
{
    piece.volume = volume;
    piece.volumeOf = piece.shape.TShape();
    piece.volumeOrientation = piece.shape.Orientation();
}

double roughVolumeOf(const TopoDS_Shape& shape)
{
    GProp_GProps props;
    BRepGProp::VolumeProperties(shape, props, 1e-6, true);
    return props.Mass();
}

double checkSolid(const TopoDS_Shape& shape, const char* what, bool precise)
{
    endIfStopped();
    if (shape.IsNull() || solidCount(shape) == 0)
        modelingError(std::string(what) + ": тело не получилось");
    std::future<double> volume = std::async(std::launch::async, [&shape, precise] {
        const fpu::ThreadStart unwatched;
        return precise ? volumeOf(shape) : roughVolumeOf(shape); });
    bool valid = false;
    try {
        // One thread: the kernel's checker, run in parallel, checks an edge
        // from each of its faces at once through one shared evaluator of
        // its curve and has been seen to crash there.
        valid = BRepCheck_Analyzer(shape, true, false).IsValid();
    } catch (...) {
        volume.wait();
        throw;
    }
    const double v = volume.get();
    if (!valid)
        modelingError(std::string(what) + ": получено неправильное тело");
    if (!(v > 0))
        modelingError(std::string(what) + ": тело нулевого объема");
    return v;
}

namespace {

// Whether the points on a 3 by 3 grid over the face lie inside the solid or
// on its surface.
bool holdsFace(PointInside& inside, const TopoDS_Face& face)
{
    return !anyGridPoint(face, [](const gp_Pnt&) { return false; }, [&](const gp_Pnt& point, const gp_Pnt2d&) {
        return inside.state(point, 10 * Precision::Confusion()) == TopAbs_OUT;
    });
}

} // namespace

// Whether the union holds every piece: points on a grid over each face of
// each piece lie on the union's surface or inside it. The kernel, given many
// pieces at once, has been seen to drop some of them whole, and to lose a
// third of a cone among seventeen pieces with the middle of every face still
// inside.
//
// A classification against the whole union costs in proportion to its
// faces, so that done for every point grows with the square of the pieces.
// Most points lie on a face the union made of the piece's face, on the same
// surface, where a test in the face's own parameters finds them; only the
// others are classified against the union.
bool holdsEveryPiece(const TopoDS_Shape& shape, const std::vector<SolidPiece*>& pieces)
{
    struct Made {
        TopoDS_Face face;
        TopLoc_Location place;
        std::unique_ptr<BRepTopAdaptor_FClass2d> inFace;
    };
    std::unordered_map<const Geom_Surface*, std::vector<Made>> bySurface;
    for (TopExp_Explorer e(shape, TopAbs_FACE); e.More(); e.Next()) {
        Made m{TopoDS::Face(e.Current()), {}, nullptr};
        const Geom_Surface* surface = BRep_Tool::Surface(m.face, m.place).get();
        bySurface[surface].push_back(std::move(m));
    }
    std::unique_ptr<PointInside> inUnion;
    for (const SolidPiece* p : pieces)
        for (TopExp_Explorer e(p->shape, TopAbs_FACE); e.More(); e.Next()) {
            const TopoDS_Face& face = TopoDS::Face(e.Current());
            TopLoc_Location place;
            const auto found = bySurface.find(BRep_Tool::Surface(face, place).get());
            const auto onMade = [&](const gp_Pnt2d& uv) {
                if (found == bySurface.end())
                    return false;
                for (Made& m : found->second) {
                    if (!m.place.IsEqual(place))
                        continue;
                    if (!m.inFace)
                        m.inFace = std::make_unique<BRepTopAdaptor_FClass2d>(m.face, Precision::Confusion());
                    if (m.inFace->Perform(uv) != TopAbs_OUT)
                        return true;
                }
                return false;
            };
            const bool lost = anyGridPoint(face, [](const gp_Pnt&) { return false; },
                                           [&](const gp_Pnt& point, const gp_Pnt2d& uv) {
                                               if (onMade(uv))
                                                   return false;
                                               if (!inUnion)
                                                   inUnion = std::make_unique<PointInside>(shape);
                                               return inUnion->state(point, 10 * Precision::Confusion()) == TopAbs_OUT;
                                           });
            if (lost)
                return false;
        }
    return true;
}

bool holdsLabelled(const TopoDS_Shape& shape, const std::vector<const SolidPiece*>& pieces, const std::set<int>& labels)
{
    PointInside inside(shape);
    for (const SolidPiece* p : pieces)
        for (TopExp_Explorer e(p->shape, TopAbs_FACE); e.More(); e.Next()) {
            const int* l = p->labels.find(e.Current());
            if (l && labels.count(*l) && !holdsFace(inside, TopoDS::Face(e.Current())))
                return false;
        }
    return true;
}

} // namespace acad::geom

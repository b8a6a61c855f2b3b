#pragma once
// The kernel's Boolean operations on solid pieces, as the drawing layer's
// files share them: one operation run by the kernel, the checks of what it
// made, the ladder of retries when it fails, the fuse of many pieces and the
// cut of a prism by a prism in its plane.
#include "acad/solids/body.h"

#include <BRepAlgoAPI_BooleanOperation.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <Bnd_Box.hxx>
#include <gp_Ax1.hxx>
#include <gp_Cylinder.hxx>

#include <future>
#include <memory>
#include <optional>
#include <set>
#include <unordered_set>
#include <vector>

namespace acad::geom {

enum class Op { Fuse, Cut, Common };

// While one lives, the kernel's Boolean runs on this thread share their work
// out over threads of the kernel's own.
class KernelThreads {
public:
    explicit KernelThreads(bool on);
    ~KernelThreads();
    KernelThreads(const KernelThreads&) = delete;
    KernelThreads& operator=(const KernelThreads&) = delete;
    static bool on();

private:
    bool was_;
};

// Whether half the machine's processors or more are idle at this moment
// (acad/solids/spare_processors.cpp). The kernel's threads shorten a large
// job only on idle processors: on a busy machine they take processor time
// from the other work and spend a fifth more of it themselves, waiting on
// one another.
bool processorsToSpare();

// The operation's name in the messages of its failures.
const char* opName(Op op);

int solidCount(const TopoDS_Shape& shape);
int faceCount(const TopoDS_Shape& shape);
// The diagonal of the shape's box (1 for an empty shape).
double size(const TopoDS_Shape& shape);
Bnd_Box boxOf(const TopoDS_Shape& shape);
bool boxesOverlap(const TopoDS_Shape& a, const TopoDS_Shape& b);
// A compound of one solid is the solid itself; a compound of solids keeps
// only its solids. Other results stay as they are.
TopoDS_Shape simplified(const TopoDS_Shape& shape);

// Carries the face colours of the pieces over to the result of an operation.
// Where the pieces share a face, the earlier piece's colour stands; a face
// without a colour of its own shows the first piece's (the receiver's).
void carryColours(BRepAlgoAPI_BooleanOperation& algo, const std::vector<const SolidPiece*>& pieces,
                  FaceColours& out);

// Carries the faces' labels of the pieces over to the result of an
// operation: every face made of a labelled face gets its label.
void carryLabels(BRepAlgoAPI_BooleanOperation& algo, const std::vector<const SolidPiece*>& pieces,
                 FaceLabels& out);

// The piece's face colours and labels, on the faces that `modified` gives
// for its faces, into `to`.
template <class Modified>
void carryFaces(const SolidPiece& from, SolidPiece& to, Modified modified)
{
    to.colours.clear();
    to.labels.clear();
    if (from.colours.empty() && from.labels.empty())
        return;
    TopTools_IndexedMapOfShape faces;
    TopExp::MapShapes(from.shape, TopAbs_FACE, faces);
    for (int i = 1; i <= faces.Extent(); ++i) {
        const Colour* colour = from.colours.find(faces(i));
        const int* label = from.labels.find(faces(i));
        if (!colour && !label)
            continue;
        const TopoDS_Shape face = modified(faces(i));
        if (colour)
            to.colours.set(face, *colour);
        if (label)
            to.labels.set(face, *label);
    }
}

// A private copy of a piece, which a destructive operation may change as it
// likes; the face colours follow the copy. With `geometry` the copy shares
// not even its curves and surfaces with the piece.
SolidPiece privateCopy(const SolidPiece& piece, bool geometry = false);

// Throws PressStopped once the press is stopped: the work on its pieces
// looks between its steps (and the kernel within its own).
void endIfStopped();

// Runs the kernel's operations once, on private copies of the operands,
// intersecting them once for all the operations asked; with `swapRoles`
// a union gives the kernel the pieces the other way round. Throws
// EOleException when the kernel reports failure.
std::vector<SolidPiece> runOnce(const std::vector<Op>& ops, const std::vector<const SolidPiece*>& arguments,
                                const std::vector<const SolidPiece*>& tools, double fuzzy, bool swapRoles = false);
SolidPiece runOnce(Op op, const std::vector<const SolidPiece*>& arguments, const std::vector<const SolidPiece*>& tools,
                   double fuzzy, bool swapRoles = false);

// Checks of a result (acad/solids/boolean_checks.cpp).
bool reachesInto(const TopoDS_Shape& a, const TopoDS_Shape& b);
bool overlappingSolids(const TopoDS_Shape& shape);
// A cylindrical face of a shape with its surface and box.
struct FaceCylinder {
    const TopoDS_TShape* face;
    gp_Cylinder surface;
    Bnd_Box box;
};
std::vector<FaceCylinder> cylindersOf(const TopoDS_Shape& shape);
// Whether two cylinders' axes run nearly side by side, at less than 0.03
// rad (but not parallel) and closer than their radii together: the kernel's
// own method for two cylinders finds no intersection there, and a union of
// many pieces at once then comes out a valid solid of the wrong volume.
bool sideBySide(const FaceCylinder& p, const FaceCylinder& q);
// Whether two cylinders of like radii run parallel on axes apart, closer
// than their radii together. The kernel's own method joins such a pair, but
// where its circles cross at a shallow angle or nearly touch, it leaves a
// union that later unions lose. A thin cylinder beside a wide one (a
// coupling's rib beside its pipe) it joins exactly and at its own speed.
bool parallelBeside(const FaceCylinder& p, const FaceCylinder& q);
// The cylinders of `a` side by side with cylinders of `b`.
std::unordered_set<const TopoDS_TShape*> sideBySideFaces(const TopoDS_Shape& a, const TopoDS_Shape& b);
bool nearlySideBySide(const TopoDS_Shape& a, const TopoDS_Shape& b);
// Throws EOleException when the kernel's result is plainly wrong; with
// `check` also checks it as a solid.
void verify(Op op, const SolidPiece& r, const std::vector<const SolidPiece*>& arguments,
            const std::vector<const SolidPiece*>& tools, bool check);
bool holdsEveryPiece(const TopoDS_Shape& shape, const std::vector<SolidPiece*>& pieces);
// Whether the faces of the pieces that carry one of the labels lie inside
// the solid or on its surface: the labelled pieces that left no face in a
// union were swallowed by others, not lost.
bool holdsLabelled(const TopoDS_Shape& shape, const std::vector<const SolidPiece*>& pieces, const std::set<int>& labels);

// The axis about which the shape is a solid of revolution: every curved
// face a cylinder, cone, torus or sphere on one axis, every flat face square
// to it. Turned about that axis, the shape stays the same solid with its
// faces' seams elsewhere.
std::optional<gp_Ax1> axisOfRevolution(const TopoDS_Shape& shape);

// The piece with its cylinders, cones, balls and tori given as surfaces of
// revolution; when some faces are named, only those, and a cylinder among
// them as its circle swept along its axis, which the kernel evaluates for a
// fraction of the cost.
SolidPiece revolved(const SolidPiece& piece, std::unordered_set<const TopoDS_TShape*> only = {});

// One operation with its ladder of retries (acad/solids/boolean_ladder.cpp).
SolidPiece run(Op op, const std::vector<const SolidPiece*>& arguments, const std::vector<const SolidPiece*>& tools,
               bool check = true, bool split = true);
// Solids that meet nothing of the union join it as they are.
void addApart(SolidPiece& united, const std::vector<TopoDS_Shape>& apart, const SolidPiece& from);

// A prism cut by a prism of the same plane and vector lying inside it, as
// one prism of the region with a hole; nothing when that does not apply.
std::optional<SolidPiece> cutPrism(const SolidPiece& receiver, const SolidPiece& tool);

// The Boolean of solids of revolution about one axis (the first piece the
// receiver, a union or a cut by any number, a common part of two), made on
// their profiles and revolved once (acad/solids/revolution_boolean.cpp); nothing
// when a piece has no record or the case is in any doubt.
std::optional<SolidPiece> revolvedBoolean(Op op, const std::vector<const SolidPiece*>& pieces);

// The receiver less the tool, as the drawing program's subtraction: a cut
// that leaves nothing, or leaves the receiver whole although the tool takes
// from it, is refused.
SolidPiece cutOne(const SolidPiece& receiver, const SolidPiece& tool);
// The common part of the two; refused when there is none.
SolidPiece commonOne(const SolidPiece& receiver, const SolidPiece& tool);
// The receiver less every tool, in one operation; refused where that is in
// doubt (a tool that seems to have cut nothing although it takes from the
// receiver), for the caller to cut one tool at a time instead.
SolidPiece cutAll(const SolidPiece& receiver, std::vector<SolidPiece> tools);

// The union of two results, the first one's colours standing.
SolidPiece fusePair(const SolidPiece& first, const SolidPiece& second, bool check);
// The union of a set of pieces, the first one's colours standing: in one go
// where the kernel takes it, otherwise half by half or one by one.
SolidPiece fuseSet(const std::vector<SolidPiece*>& set, bool check);
// The union of the pieces one at a time, in their order.
SolidPiece fuseChain(const std::vector<SolidPiece*>& set, bool check);
// The union of results whose faces carry the labels of the pieces they
// came from, the first one's colours standing, checked to keep a face of
// every piece; where it does not, made again with every curved face given by
// revolution.
SolidPiece mergeGuarded(const std::vector<const SolidPiece*>& parts, bool check);
// Pieces of a union that stand face to face a hair apart, less than a
// micrometre between flat faces, join across the gap (acad/hair_gaps.cpp):
// the slabs that fill the gaps between the pieces, as one piece to unite
// with them (none when there are no such gaps); a union's solids so apart
// joined by such slabs (the union as it is when none are).
std::vector<SolidPiece> hairBridges(const std::vector<SolidPiece>& pieces);
// The slabs themselves, between faces of different shapes.
std::vector<TopoDS_Shape> hairSlabs(const std::vector<TopoDS_Shape>& shapes);
SolidPiece joinedAcrossHairGaps(const SolidPiece& united);
// The union of pieces some of which are still being made elsewhere: where
// the pieces at hand hold cylinders alongside one another, their union goes
// to the workers at once, taking only what no other job waits for; the
// pieces still being made join it once they are here.
class FuseAhead {
public:
    // `facesToCome`: about how many faces the missing pieces will bring.
    FuseAhead(const std::vector<SolidPiece>& pieces, const std::vector<bool>& here, int facesToCome = 0);
    ~FuseAhead();
    // Whether any runs were set going.
    bool started() const;
    // The union of every piece, the missing ones now given in their places.
    SolidPiece finish(std::vector<SolidPiece> pieces);

private:
    struct Started;
    std::unique_ptr<Started> started_;
};
// The fuse of a set of pieces made by a worker on copies of its own.
std::future<SolidPiece> fuseElsewhere(const std::vector<SolidPiece*>& set, bool check);

} // namespace acad::geom

#pragma once
// The geometry of a solid entity: a B-rep, with the colours of the faces
// that differ from the entity's own colour, and the Boolean operations that
// wait to be carried out on it. Uniting hundreds of pieces one by one into a
// growing body would cost time quadratic in their number; many at a time in
// a tree of fuses, on several workers, it costs far less.
#include "acad/base/colour.h"
#include "acad/solids/make.h"
#include "acad/solids/revolution.h"
#include "acad/sweep/record.h"

#include <Bnd_Box.hxx>
#include <Standard_Handle.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_TShape.hxx>
#include <gp_Pln.hxx>
#include <gp_Trsf.hxx>

#include <cstddef>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace acad {

// Values of single faces, by the face's own geometry (whatever its place).
template <class Value>
class FaceMap {
public:
    void set(const TopoDS_Shape& face, const Value& value)
    {
        const Handle(TopoDS_TShape)& t = face.TShape();
        map_[t.get()] = {t, value};
    }
    const Value* find(const TopoDS_Shape& face) const
    {
        const auto it = map_.find(face.TShape().get());
        return it == map_.end() ? nullptr : &it->second.second;
    }
    bool empty() const { return map_.empty(); }
    std::size_t size() const { return map_.size(); }
    void clear() { map_.clear(); }
    void erase(const TopoDS_Shape& face) { map_.erase(face.TShape().get()); }

private:
    std::unordered_map<const TopoDS_TShape*, std::pair<Handle(TopoDS_TShape), Value>> map_;
};

// The colours of the faces that differ from the solid's own.
using FaceColours = FaceMap<Colour>;
// Which piece of a union each face came from, while the union is made.
using FaceLabels = FaceMap<int>;

struct SolidPiece {
    TopoDS_Shape shape; // null until made from the sweep
    FaceColours colours;
    std::shared_ptr<const SweepRecord> sweep;
    // Set while the piece is still the plain extrusion of one face.
    std::shared_ptr<const geom::Prism> prism;
    FaceLabels labels;
    // The shape's volume once worked out, and the shape it is of: a rigid
    // move keeps it, a new shape makes it unknown.
    mutable double volume = 0;
    mutable Handle(TopoDS_TShape) volumeOf;
    mutable TopAbs_Orientation volumeOrientation = TopAbs_FORWARD;
    // Set while the shape is a solid of revolution the layer made.
    std::shared_ptr<const Revolution> revolution;
};

// The geometry of a solid entity. Boolean operations on it may wait until
// its shape is read: unions gather the other bodies' pieces, which are then
// fused many at a time; within a press (acad/press.h) cuts and common parts
// wait too, many tools cut at once. Reading the shape carries them out.
class SolidBody {
public:
    explicit SolidBody(const TopoDS_Shape& shape, std::shared_ptr<const SweepRecord> sweep = nullptr,
                       std::shared_ptr<const geom::Prism> prism = nullptr,
                       std::shared_ptr<const Revolution> revolution = nullptr);

    // The B-rep, every waiting operation carried out. Throws EOleException
    // when the kernel cannot make it (a DeferredFailure naming the
    // operation, within a press); the body then stays as it was.
    const TopoDS_Shape& shape() const;
    const FaceColours& faceColours() const;
    // Whether operations wait to be carried out.
    bool pending() const { return pieces_.size() > 1 || !steps_.empty(); }
    // Pieces waiting to be fused (1 when none).
    std::size_t pieceCount() const { return pieces_.size(); }
    // About how many faces the body will have once made: those of its
    // pieces and of the bodies it unites (for estimates of the work).
    int facesToCome() const;
    // The pieces as they stand, fused or not (for showing them quickly);
    // cuts and common parts still waiting are not shown.
    TopoDS_Shape piecesCompound() const;
    const std::vector<SolidPiece>& pieces() const
    {
        build();
        return pieces_;
    }

    void transform(const gp_Trsf& t);

    // The operations; `operation` is the press's number of the call that
    // asks for it (0 outside a press).
    // This := this ∪ other. The other's faces keep the other's colour.
    void unite(SolidBody&& other, const Colour& otherColour, const Colour& ownColour, uint64_t operation = 0);
    // This := this − other; this := this ∩ other. Outside a press they are
    // carried out at once and throw EOleException, both bodies unchanged,
    // when the kernel fails. A prism cut by a prism of the same plane and
    // vector lying inside it becomes one prism of the region with a hole.
    void subtract(SolidBody&& other, uint64_t operation = 0);
    void intersect(SolidBody&& other, uint64_t operation = 0);

    void clearFaceColours();

    double volume() const;
    // The faces of the section by a plane; null when the plane misses.
    TopoDS_Shape section(const gp_Pln& plane) const;

private:
    // A cut or a common part waiting after the pieces' union, or a union
    // after those: the other bodies in the order asked, each with the
    // number of its call, and for a union the colour its faces without one
    // take (none: the body's own).
    struct Step {
        enum class Kind { Unite, Subtract, Intersect, Transform };
        Kind kind;
        std::vector<SolidBody> others;
        std::vector<uint64_t> operations;
        std::vector<std::optional<Colour>> paints;
        gp_Trsf transformation; // of a move or a scaling
    };
    void enqueue(Step::Kind kind, SolidBody&& other, uint64_t operation, std::optional<Colour> paint = {});
    // The other body of the last operation given back, the operation gone.
    void takeBack(SolidBody& other);
    // Carries out whatever waits (acad/solids/body_evaluation.cpp).
    void resolve() const;
    void build() const;

    mutable std::vector<SolidPiece> pieces_;
    // The union call that brought each piece.
    mutable std::vector<uint64_t> operations_;
    mutable std::vector<Step> steps_;
    friend class BodyEvaluation;
    friend class SameWork;
};

namespace geom {
// Fuses pieces in a balanced tree of fuses of at most `chunk` arguments.
SolidPiece fuseAll(std::vector<SolidPiece> pieces, std::size_t chunk = 32);
// Checks that a shape is a valid solid (or solids) with positive volume and
// returns the volume; throws EOleException otherwise. The volume is worked
// out while the kernel's analyser runs; unless precise, only to a millionth,
// which is many times faster on curved faces.
double checkSolid(const TopoDS_Shape& shape, const char* what, bool precise = true);
double volumeOf(const TopoDS_Shape& shape);
// The volume worked out to a billionth, at a cost many times the plain one.
double preciseVolumeOf(const TopoDS_Shape& shape);
// The piece's volume, worked out once for its shape.
double volumeOf(const SolidPiece& piece);
// Records a volume worked out for the piece's shape.
void knowVolume(const SolidPiece& piece, double volume);
// The pieces moved, turned or scaled, their face colours following.
void transformPieces(std::vector<SolidPiece>& pieces, const gp_Trsf& t);
} // namespace geom

} // namespace acad

// How the colours and labels of single faces follow a face through the
// kernel's operations and copies.
#include "acad/solids/boolean.h"

#include "acad/base/errors.h"

#include <BRepBuilderAPI_Copy.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_ListOfShape.hxx>

namespace acad {

namespace geom {

// Carries the face colours of the pieces over to the result of an operation.
// Where the pieces share a face, the earlier piece's colour stands; a face
// without a colour of its own shows the first piece's (the receiver's).
void carryColours(BRepAlgoAPI_BooleanOperation& algo, const std::vector<const SolidPiece*>& pieces,
                  FaceColours& out)
{
    for (std::size_t k = pieces.size(); k-- > 0;) {
        const SolidPiece* piece = pieces[k];
        if (piece->colours.empty() && k != 0)
            continue;
        TopTools_IndexedMapOfShape faces;
        TopExp::MapShapes(piece->shape, TopAbs_FACE, faces);
        for (int i = 1; i <= faces.Extent(); ++i) {
            const TopoDS_Shape& face = faces(i);
            const Colour* c = piece->colours.find(face);
            if (!c && k != 0)
                continue;
            auto apply = [&](const TopoDS_Shape& f) {
                if (c)
                    out.set(f, *c);
                else
                    out.erase(f);
            };
            const TopTools_ListOfShape& modified = algo.Modified(face);
            if (!modified.IsEmpty()) {
                for (const TopoDS_Shape& f : modified)
                    apply(f);
            } else if (!algo.IsDeleted(face)) {
                apply(face);
            }
        }
    }
}

void carryLabels(BRepAlgoAPI_BooleanOperation& algo, const std::vector<const SolidPiece*>& pieces,
                 FaceLabels& out)
{
    for (const SolidPiece* piece : pieces) {
        if (piece->labels.empty())
            continue;
        TopTools_IndexedMapOfShape faces;
        TopExp::MapShapes(piece->shape, TopAbs_FACE, faces);
        for (int i = 1; i <= faces.Extent(); ++i) {
            const int* label = piece->labels.find(faces(i));
            if (!label)
                continue;
            const TopTools_ListOfShape& modified = algo.Modified(faces(i));
            if (!modified.IsEmpty()) {
                for (const TopoDS_Shape& f : modified)
                    out.set(f, *label);
            } else if (!algo.IsDeleted(faces(i))) {
                out.set(faces(i), *label);
            }
        }
    }
}

// A private copy of a piece, which a destructive operation may change as it
// likes; the face colours follow the copy. With `geometry` the copy shares
// not even its curves and surfaces with the piece, as work on another thread
// needs: the kernel's evaluators of some surfaces keep caches that two
// threads must not share.
SolidPiece privateCopy(const SolidPiece& piece, bool geometry)
{
    BRepBuilderAPI_Copy copy(piece.shape, geometry, false);
    SolidPiece c;
    c.shape = copy.Shape();
    carryFaces(piece, c, [&](const TopoDS_Shape& face) { return copy.ModifiedShape(face); });
    return c;
}

} // namespace geom

} // namespace acad

#pragma once
// The shape of an entity as a STEP file carries it: in place, with no
// placement of its own, and with the faces that readers misread split, the
// colour of every face kept through it all.
#include "acad/solids/body.h"
#include "acad/base/colour.h"

#include <TopoDS_Shape.hxx>

#include <utility>
#include <vector>

namespace acad {

struct StepShape {
    TopoDS_Shape shape;
    // Faces of `shape` with a colour of their own.
    std::vector<std::pair<TopoDS_Shape, Colour>> faceColours;
};

// The shape with its placement built into its geometry, and, for solids
// (`splitPoles`), every face that closes on itself across its seam round a
// pole (the side of a ball, whole or cut, that reaches a pole) cut in two
// along the meridian opposite the seam: readers take the inside of such a
// face for its outside, a cut ball for the part cut away and a hollow ball
// for a solid of its own. The faces made from a coloured face keep its
// colour. Should the kernel fail to cut, the shape goes as it stands.
StepShape stepShape(const TopoDS_Shape& shape, const FaceColours& colours, bool splitPoles);

} // namespace acad

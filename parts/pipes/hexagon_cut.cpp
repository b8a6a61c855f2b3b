/*
 * Cuts six boxes from a solid, turned about the X axis in 60-degree steps. The box slot is
 * overwritten on each pass.
 */
#include "parts/pipes/hexagon_cut.h"

#include <numbers>

namespace pipes {

namespace {
using std::numbers::pi;
}

void cutHexagon(acad::WorkingFields& f, acad::IAcad3DSolid& body, acad::IAcad3DSolid& box, const HexagonBox& shape)
{
    f.BasePoint = shape.centre;
    f.AxisPoint = acad::AcadPoint(0, 0, 0);
    f.AxisDirection = acad::AcadPoint(77, 0, 0);
    for (int i = 0; i < 6; ++i) {
        // Because k wraps modulo 6, the turns always cover 0 to 300 degrees.
        const int k = (shape.firstTurn + i) % 6;
        box = f.ModelSpace().AddBox(f.BasePoint, shape.length, shape.width, shape.height);
        if (k != 0)
            box.Rotate3D(f.AxisPoint, f.AxisDirection, k * pi / 3);
        body.Boolean(acad::acSubtraction, box);
    }
}

} // namespace pipes

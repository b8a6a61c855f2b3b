#pragma once
// The drawing's 2D part saved as DXF (AutoCAD 2000, AC1015), for the user's
// own CAD: lines, arcs, circles, 2D polylines with their bulges, regions
// (each loop a closed polyline), 3D polylines and multiline texts, each with
// its colour and lineweight, in millimetres and the model space's own
// coordinates, all on layer 0. Texts keep Cyrillic and every other letter
// beyond ASCII as \U+XXXX escapes, which AutoCAD and the programs reading
// its files understand. A text's lines break where the drawing breaks them.
// Solids are left to STEP.
#include "acad/model.h"

#include <QString>

namespace acad {

struct DxfSaved {
    int written = 0; // entities written
    int solids = 0;  // solids left out
};

// Writes the file whole, as a new file that takes the old one's place only
// once complete; throws EInOutError when it cannot be written, and EOverflow
// when a number the file keeps lies beyond the largest double (a point far
// out in a slanted plane, in that plane's own coordinates), the old file
// then as it was. Leaves the floating-point flags as it found them.
DxfSaved saveDxf(const Document& document, const QString& path);

// A text as DXF keeps it: ASCII as it stands, other characters \U+XXXX.
std::string dxfText(const QString& text);

// A real as DXF keeps it: the fewest digits that read back as the same
// double, with a point; in fixed notation from 0.0001 up to 16 digits before
// the point ("-2.25", "90.0"), beyond that in AutoCAD's own exponent form
// ("1.0E+240", "6.123233995736766E-17"), so that any double's text is short.
// A value that is no number (an infinity, NaN) has no text: EOverflow or
// EInvalidOp.
std::string dxfNumber(double value);

} // namespace acad

#pragma once
// The background that the X server itself paints into a native window
// whenever it is exposed, before and between the program's own painting.
// Qt leaves it unset, so a window that is shown while the program is busy
// (a drawing procedure opened it and runs on) stays black until the program
// paints; with a background the window shows its colour at once.
#include <QColor>

class QWidget;

namespace acad::view {

// Gives the widget's native window the colour as its background, and fills
// it at once; does nothing where the platform is not X11.
void setNativeBackground(QWidget* widget, const QColor& colour);
// The same for a window and each of its widgets that has a native window
// of its own, each in the colour of its own background.
void setNativeBackgrounds(QWidget* window);

} // namespace acad::view

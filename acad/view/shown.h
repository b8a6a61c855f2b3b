#pragma once
// What the drawing window keeps of each entity it shows, and of each body a
// press made ready for it (acad/view/drawing_window.cpp and
// acad/view/press_showing.cpp share them).
#include "acad/view/drawing_window.h"
#include "acad/view/scene.h"

#include <AIS_InteractiveObject.hxx>
#include <Bnd_Box.hxx>

#include <vector>

namespace acad::view {

struct DrawingWindow::Shown {
    EntityState state;
    Bnd_Box box;
    // The presentation, or the parts of a large body (the first of them).
    Handle(AIS_InteractiveObject) object;
    std::vector<Handle(AIS_InteractiveObject)> parts;
    int depthLevel = 0;
};

struct DrawingWindow::Prepared {
    EntityState state;
    std::vector<Handle(AIS_InteractiveObject)> parts;
};

} // namespace acad::view

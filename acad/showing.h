#pragma once
// A press's bodies on screen. Once the press has made its bodies, still on
// its own thread, the window that shows their drawing makes there what it
// will show of them (their meshes and presentations, the window's slow
// part), then shows them from the event loop; the press counts as done once
// they are on screen. Without a window (headless) nothing waits.
#include "acad/entities.h"

#include <functional>
#include <memory>
#include <vector>

namespace acad::showing {

// The solids a press made (or changed), in their drawings.
using Made = std::vector<std::shared_ptr<const SolidEntity>>;

// The window's side: `prepare` runs on the press's thread; `onScreen` on
// the event loop's, true when everything of the drawings is shown.
struct Window {
    std::function<void(const Made& made)> prepare;
    std::function<bool()> onScreen;
};
void install(Window window);

// Whether a window shows the drawings.
bool active();
// What making ready to show a body of so many faces is expected to cost,
// in milliseconds of a processor (the press's progress counts it).
double costOf(int faces);

// Called by the press once its bodies are made.
void prepare(const Made& made);
// Whether what the presses made is on screen (true without a window).
bool onScreen();
// Whether the window is making ready what it will show (any thread asks).
bool preparing();

} // namespace acad::showing

// The window's hooks for showing a press's bodies.
#include "acad/showing.h"

#include <atomic>

namespace acad::showing {

namespace {
Window& installed()
{
    static Window w;
    return w;
}
std::atomic<bool> makingReady{false};
} // namespace

void install(Window window)
{
    installed() = std::move(window);
}

bool active()
{
    return bool(installed().prepare);
}

double costOf(int faces)
{
    // Measured on the worker figure: its mesh, made in parallel, takes
    // about as much as its presentations made after it.
    constexpr double kPerFace = 3;
    return kPerFace * faces;
}

void prepare(const Made& made)
{
    if (!installed().prepare || made.empty())
        return;
    makingReady = true;
    try {
        installed().prepare(made);
    } catch (...) {
        makingReady = false;
        throw;
    }
    makingReady = false;
}

bool preparing()
{
    return makingReady;
}

bool onScreen()
{
    return !installed().onScreen || installed().onScreen();
}

} // namespace acad::showing

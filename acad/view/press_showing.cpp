// What the drawing window makes of a press's bodies on the press's own
// thread, and how it then shows a large body a part at a time, so that the
// event loop never stands still for long: the windows open, each with what
// a press made ready for it, and the parts waiting to show.
#include "acad/view/drawing_window.h"

#include "acad/view/guard.h"
#include "acad/view/scene.h"
#include "acad/view/shown.h"
#include "acad/view/viewport.h"

#include <AIS_InteractiveContext.hxx>

#include <QTimer>

#include <algorithm>
#include <set>

namespace acad::view {

namespace {

// A large body shows in parts of so many faces, each shown in one turn of
// the event loop.
constexpr int kFacesPerPart = 400;

// The open windows; a press's thread reads the set.
std::mutex& windowsMutex()
{
    static std::mutex m;
    return m;
}
std::set<DrawingWindow*>& windows()
{
    static std::set<DrawingWindow*> w;
    return w;
}

} // namespace

void DrawingWindow::prepareAll(const showing::Made& made)
{
    std::lock_guard lock(windowsMutex());
    for (DrawingWindow* w : windows())
        w->prepare(made);
}

bool DrawingWindow::allOnScreen()
{
    std::lock_guard lock(windowsMutex());
    return std::all_of(windows().begin(), windows().end(), [](const DrawingWindow* w) { return w->onScreen(); });
}

void DrawingWindow::enlist(DrawingWindow* window, bool open)
{
    std::lock_guard lock(windowsMutex());
    if (open)
        windows().insert(window);
    else
        windows().erase(window);
}

void DrawingWindow::prepare(const showing::Made& made)
{
    // Meshes sized as update() sizes them: by the entity's box and the
    // model's.
    Bnd_Box model;
    bool mine = false;
    for (const auto& e : made)
        mine = mine || (e->document() == document_.get() && !e->erased());
    if (!mine)
        return;
    for (const auto& e : document_->entities())
        if (e && !e->erased())
            guarded("размер объекта", [&] { model.Add(boxOf(*e)); });
    const double modelSize = diagonal(model);
    for (const auto& e : made) {
        if (e->document() != document_.get() || e->erased())
            continue;
        guarded("подготовка показа", [&] {
            auto p = std::make_unique<Prepared>();
            p->state = stateOf(*e);
            p->parts = solidParts(*e, deflectionOf(boxOf(*e), modelSize), kFacesPerPart);
            if (p->parts.empty())
                return;
            std::lock_guard lock(preparedMutex_);
            prepared_[e->serial()] = std::move(p);
        });
    }
}

std::vector<Handle(AIS_InteractiveObject)> DrawingWindow::partsOf(const Entity& entity, const EntityState& state,
                                                                   double deflection)
{
    {
        std::lock_guard lock(preparedMutex_);
        const auto it = prepared_.find(entity.serial());
        if (it != prepared_.end() && it->second->state == state)
            return std::move(it->second->parts);
    }
    Handle(AIS_InteractiveObject) made = presentationOf(entity, deflection);
    if (made.IsNull())
        return {};
    return {made};
}

void DrawingWindow::showNextPart()
{
    const Handle(AIS_InteractiveContext)& context = viewport_->context();
    // A part of a body still shown, once.
    while (!waiting_.empty()) {
        const Waiting w = waiting_.front();
        waiting_.pop_front();
        const auto it = shown_.find(w.serial);
        if (context.IsNull() || it == shown_.end()
            || std::find(it->second->parts.begin(), it->second->parts.end(), w.part) == it->second->parts.end())
            continue;
        if (auto entity = std::find_if(document_->entities().begin(), document_->entities().end(),
                                       [&](const auto& e) { return e && e->serial() == w.serial; });
            entity != document_->entities().end())
            guarded("показ объекта", [&] { context->Display(w.part, displayModeOf(**entity), -1, false); });
        break;
    }
    if (!waiting_.empty()) {
        QTimer::singleShot(0, this, [this] { showNextPart(); });
        return;
    }
    Bnd_Box changed = waitingChanged_;
    waitingChanged_ = Bnd_Box();
    showScene(waitingModel_, changed);
}

bool DrawingWindow::showsWhole(const Entity& entity) const
{
    const Handle(AIS_InteractiveContext)& context = viewport_->context();
    if (presentation(entity).IsNull() || context.IsNull())
        return false;
    const auto& parts = shown_.at(entity.serial())->parts;
    return std::all_of(parts.begin(), parts.end(), [&](const auto& part) { return context->IsDisplayed(part); });
}

bool DrawingWindow::onScreen() const
{
    if (!isVisible() || document_->closed())
        return true;
    return !refreshPending_ && waiting_.empty() && shownRevision_ == document_->revision();
}

} // namespace acad::view

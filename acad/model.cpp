// The document (its entities, their snapshots for putting a press back, its
// listeners), the unions left waiting in every drawing, the application and
// the running program as other programs reach it.
#include "acad/model.h"

#include "acad/base/errors.h"
#include "acad/base/deferred.h"
#include "acad/base/fpu.h"
#include "acad/base/progress.h"
#include "acad/showing.h"

#include <algorithm>
#include <exception>
#include <future>
#include <utility>

namespace acad {

// Document

namespace {
// Every drawing alive, so that the end of a procedure can finish the
// unions it left pending in any of them.
std::vector<Document*>& liveDocuments()
{
    static std::vector<Document*> documents;
    return documents;
}
} // namespace

Document::Document(QString name) : name_(std::move(name))
{
    liveDocuments().push_back(this);
}

Document::~Document()
{
    std::erase(liveDocuments(), this);
    detachEntities();
}

void finishPendingUnions()
{
    // A copy: finishing an operation changes no drawing's list, but stays
    // safe should a listener open or close one.
    const std::vector<Document*> documents = liveDocuments();
    std::vector<const SolidBody*> waiting;
    showing::Made made;
    for (const Document* d : documents)
        for (const auto& e : d->entities())
            if (e->type() == EntityType::Solid && static_cast<const SolidEntity&>(*e).body.pending()) {
                waiting.push_back(&static_cast<const SolidEntity&>(*e).body);
                made.push_back(std::static_pointer_cast<const SolidEntity>(e));
            }
    // Showing them is the end of the press's work.
    double showingCost = 0;
    if (showing::active()) {
        int faces = 0;
        for (const SolidBody* body : waiting)
            faces += body->facesToCome();
        showingCost = showing::costOf(faces);
        progress::plan(showingCost);
    }
    // The bodies side by side; of several failures the earliest stands.
    press::throwEarliest(press::sideBySide(waiting.size(), [&waiting](std::size_t i) {
        const fpu::ThreadStart unwatched;
        (void)waiting[i]->shape();
    }));
    // The window makes here what it will show of them.
    showing::prepare(made);
    progress::done(showingCost);
}

void Document::detachEntities()
{
    for (const auto& e : entities_) {
        e->erased_ = true;
        e->document_ = nullptr;
    }
    entities_.clear();
}

void Document::close()
{
    if (closed_)
        return;
    closed_ = true;
    detachEntities();
    touch();
    // Last: the application may hold the last reference to this drawing.
    if (Application* application = std::exchange(application_, nullptr))
        application->forget(*this);
}

void Document::add(const std::shared_ptr<Entity>& entity)
{
    entity->document_ = this;
    entity->serial_ = nextSerial_++;
    entities_.push_back(entity);
    touch();
}

void Document::erase(Entity& entity)
{
    if (entity.erased_)
        return;
    entity.erased_ = true;
    const auto it = std::find_if(entities_.begin(), entities_.end(),
                                 [&](const std::shared_ptr<Entity>& e) { return e.get() == &entity; });
    if (it != entities_.end())
        entities_.erase(it);
    touch();
}

struct Document::Snapshot {
    struct Held {
        std::shared_ptr<Entity> entity;
        std::shared_ptr<Entity> values;
        uint64_t serial;
    };
    std::vector<Held> entities;
    uint64_t revision, savedRevision, nextSerial;
};

std::shared_ptr<const Document::Snapshot> Document::snapshot() const
{
    auto s = std::make_shared<Snapshot>();
    s->entities.reserve(entities_.size());
    for (const auto& e : entities_)
        s->entities.push_back({e, e->copyValues(), e->serial_});
    s->revision = revision_;
    s->savedRevision = savedRevision_;
    s->nextSerial = nextSerial_;
    return s;
}

void Document::restore(const Snapshot& s)
{
    for (const auto& e : entities_) {
        e->erased_ = true;
        e->document_ = nullptr;
    }
    entities_.clear();
    for (const Snapshot::Held& h : s.entities) {
        h.entity->takeValues(*h.values);
        h.entity->erased_ = false;
        h.entity->document_ = this;
        h.entity->serial_ = h.serial;
        entities_.push_back(h.entity);
    }
    nextSerial_ = s.nextSerial;
    savedRevision_ = s.savedRevision;
    revision_ = s.revision;
    notify();
}

std::function<void()> captureDrawings()
{
    std::vector<std::pair<Document*, std::shared_ptr<const Document::Snapshot>>> held;
    for (Document* d : liveDocuments())
        held.emplace_back(d, d->snapshot());
    return [held = std::move(held)] {
        // A drawing closed since is gone with its window; one opened since
        // is emptied.
        const std::vector<Document*>& live = liveDocuments();
        for (Document* d : std::vector<Document*>(live)) {
            const auto it = std::find_if(held.begin(), held.end(), [d](const auto& h) { return h.first == d; });
            if (it != held.end())
                d->restore(*it->second);
            else if (!d->closed())
                d->restore(Document::Snapshot{{}, 0, 0, 1});
        }
    };
}

void Document::touch()
{
    ++revision_;
    notify();
}

void Document::notify()
{
    // A listener may remove itself; walk a copy.
    const auto listeners = listeners_;
    for (const auto& [id, listener] : listeners)
        listener();
}

int Document::addListener(Listener listener)
{
    listeners_.emplace_back(nextListener_, std::move(listener));
    return nextListener_++;
}

void Document::removeListener(int id)
{
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                    [id](const auto& l) { return l.first == id; }),
                     listeners_.end());
}

void Document::markSaved()
{
    savedRevision_ = revision_;
}

// Application

namespace {
Application::VisibilityHook& visibilityHook()
{
    static Application::VisibilityHook hook;
    return hook;
}
} // namespace

Application::Application()
{
    newDocument();
}

Application::~Application()
{
    for (const auto& d : documents_)
        d->application_ = nullptr;
}

std::shared_ptr<Document> Application::activeDocument() const
{
    return documents_.empty() ? nullptr : documents_.back();
}

std::shared_ptr<Document> Application::newDocument()
{
    auto document = std::make_shared<Document>(QStringLiteral("Чертеж%1").arg(++opened_));
    document->application_ = this;
    documents_.push_back(document);
    if (visible_ && visibilityHook())
        visibilityHook()(*this, true);
    return document;
}

void Application::forget(const Document& document)
{
    documents_.erase(std::remove_if(documents_.begin(), documents_.end(),
                                    [&](const std::shared_ptr<Document>& d) { return d.get() == &document; }),
                     documents_.end());
}

void Application::setVisible(bool visible)
{
    visible_ = visible;
    if (visibilityHook())
        visibilityHook()(*this, visible);
}

void Application::setVisibilityHook(VisibilityHook hook)
{
    visibilityHook() = std::move(hook);
}

// The running program

namespace server {

namespace {
struct State {
    std::shared_ptr<Application> running;
    bool reachable = true;
};
State& state()
{
    static State s;
    return s;
}
constexpr uint32_t kUnavailable = 0x800401E3u;   // no such running object
constexpr uint32_t kExecFailure = 0x80080005u;   // the server failed to start
} // namespace

std::shared_ptr<Application> activeObject(const QString& programId)
{
    if (!state().reachable || !state().running || programId != QLatin1String("AutoCAD.Application"))
        throw EOleException("Операция недоступна", kUnavailable);
    return state().running;
}

std::shared_ptr<Document> runningOrNewDocument()
{
    if (!state().reachable)
        throw EOleException("Сбой выполнения сервера", kExecFailure);
    if (!state().running)
        state().running = std::make_shared<Application>();
    if (const auto active = state().running->activeDocument())
        return active;
    return state().running->newDocument();
}

void setReachable(bool reachable)
{
    state().reachable = reachable;
}

void shutdown()
{
    if (state().running)
        state().running->setVisible(false);
    state().running.reset();
}

} // namespace server

} // namespace acad

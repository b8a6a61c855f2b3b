#pragma once
// The drawing itself: a document's model space of entities (acad/entities.h),
// the document and the application. Procedures reach it through the
// interfaces of acad/interfaces.h; the drawing window, the STEP writer and
// the tests read it here.
#include "acad/entities.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace acad {

class Application;

// A drawing: its model space and what has been saved of it.
class Document {
public:
    explicit Document(QString name);
    // The entities still referenced elsewhere leave the drawing with it.
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    const QString& name() const { return name_; }

    // Model space, in creation order.
    int count() const { return static_cast<int>(entities_.size()); }
    const std::shared_ptr<Entity>& item(int index) const { return entities_[index]; }
    const std::vector<std::shared_ptr<Entity>>& entities() const { return entities_; }
    void add(const std::shared_ptr<Entity>& entity);
    void erase(Entity& entity);
    // An entity whose geometry or colour changed.
    void touch();

    // Changes since creation, and up to the last save.
    uint64_t revision() const { return revision_; }
    bool modifiedSinceSave() const { return revision_ != savedRevision_ && !entities_.empty(); }

    // Writes the model space as a STEP file (acad/files/step.cpp), whole or not
    // at all: a failure leaves the file that was there as it was. Throws
    // EInOutError when the file cannot be written, EOleException when the
    // kernel cannot write the shapes.
    void saveAs(const QString& path);
    void markSaved();

    // Called after every change.
    using Listener = std::function<void()>;
    int addListener(Listener listener);
    void removeListener(int id);

    // What the drawing holds now, and the drawing put back to it: its
    // entities (the same ones, with their values then) and its saved state.
    struct Snapshot;
    std::shared_ptr<const Snapshot> snapshot() const;
    void restore(const Snapshot& snapshot);

    // Closes the drawing, as closing its window does: its entities leave it
    // (a call on one fails as on a deleted entity), and its application
    // holds it no more.
    void close();
    bool closed() const { return closed_; }

private:
    friend class Application;
    void detachEntities();
    void notify();

    QString name_;
    Application* application_ = nullptr;
    bool closed_ = false;
    std::vector<std::shared_ptr<Entity>> entities_;
    uint64_t revision_ = 0, savedRevision_ = 0, nextSerial_ = 1;
    std::vector<std::pair<int, Listener>> listeners_;
    int nextListener_ = 1;
};

// Carries out every Boolean operation still waiting in any drawing, so that
// one the kernel refuses fails the procedure that asked for it; throws
// EOleException as the operation would have (a DeferredFailure within a
// press). A body whose operation failed keeps its pieces, which the window
// shows and STEP saves.
void finishPendingUnions();

// How every drawing now stands, to be put back by the returned call: its
// entities and their values, what was saved of it.
std::function<void()> captureDrawings();

// The drawing program: its open documents and its window. It starts with
// one drawing, "Чертеж1".
class Application {
public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The drawing opened last of those open; null when all are closed.
    std::shared_ptr<Document> activeDocument() const;
    const std::vector<std::shared_ptr<Document>>& documents() const { return documents_; }
    // Opens a new drawing, "Чертеж2", "Чертеж3" and so on, as the active
    // one; a visible program shows it in its window.
    std::shared_ptr<Document> newDocument();

    bool visible() const { return visible_; }
    void setVisible(bool visible);

    // How the drawing window is shown; installed by the window's module.
    using VisibilityHook = std::function<void(Application&, bool)>;
    static void setVisibilityHook(VisibilityHook hook);

private:
    friend class Document;
    void forget(const Document& document);

    std::vector<std::shared_ptr<Document>> documents_;
    int opened_ = 0;
    bool visible_ = false;
};

// The running drawing program of this process, as the operating system's
// table of running objects would offer it.
namespace server {
// The running application, or EOleException when none runs.
std::shared_ptr<Application> activeObject(const QString& programId);
// The active document of the running application (a new one when it has
// none open), or of one started now.
std::shared_ptr<Document> runningOrNewDocument();
// Makes the program unreachable (for tests of a machine without it).
void setReachable(bool reachable);
// Ends the running application, as if its user had closed it.
void shutdown();
} // namespace server

} // namespace acad

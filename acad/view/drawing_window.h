#pragma once
// The drawing program's window: the model space of one document in 3D.
// Closing the window closes its drawing, after asking whether to save it.
//
// The window follows the document: every change only marks the scene out of
// date, and the scene is brought up to date once, when control returns to
// the event loop, however many entities a procedure made or removed
// meanwhile. Entities whose state is unchanged keep their presentation. A
// hidden window waits until it is shown, and so does the scene while a
// press's bodies are being made (acad/press.h): the window shows the picture
// it showed until they are made. The view follows the drawing: what
// appears in an empty drawing, or out of sight, makes the view show the
// whole drawing; otherwise the user's own view stays as it is. A drawing
// whose first content is flat in the XY plane (2D entities) is seen from
// above, any other from the isometric view. Bodies drawn into one another
// show the later one where their faces coincide.
//
// The bodies a press makes are made ready to show on the press's own
// thread (acad/showing.h): meshed, and a large one cut into parts that the
// window then shows one to a turn of the event loop, so that the window
// never stands still for long; the press is over once they are on screen.
#include "acad/model.h"
#include "acad/showing.h"

#include <AIS_InteractiveObject.hxx>
#include <Bnd_Box.hxx>

#include <QMainWindow>

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

class QDialog;

namespace acad::view {

class Viewport;
struct EntityState;

class DrawingWindow : public QMainWindow {
    Q_OBJECT
public:
    // A top-level window; it keeps the document alive while it is open.
    explicit DrawingWindow(std::shared_ptr<Document> document);
    ~DrawingWindow() override;

    const std::shared_ptr<Document>& document() const { return document_; }
    Viewport* viewport() const { return viewport_; }

    // Entities that have a presentation in the scene now.
    int shownCount() const { return static_cast<int>(shown_.size()); }
    // How many times the scene has been brought up to date.
    int refreshCount() const { return refreshCount_; }
    // The presentation showing an entity; null when it shows none. A body
    // shown in parts: the first part.
    Handle(AIS_InteractiveObject) presentation(const Entity& entity) const;
    // How many parts show the entity (0: none), and whether every one of
    // them is in the scene.
    int partCount(const Entity& entity) const;
    bool showsWhole(const Entity& entity) const;

    // Makes what the window will show of the solids a press made, on the
    // press's thread; any thread may call it while the drawings stand still.
    void prepare(const showing::Made& made);
    // Whether the drawing as it stands is on screen: nothing left to bring
    // up to date, no part waiting to show (true for a hidden window).
    bool onScreen() const;
    // Every open window, for the press's hooks (acad/view/install.cpp).
    static void prepareAll(const showing::Made& made);
    static bool allOnScreen();

public slots:
    void fitAll();
    void topView();
    void isometricView();
    // Asks for a file name and writes the document as STEP; true when written.
    bool saveAsStep();
    // Asks for a file name and writes the drawing's 2D entities and texts
    // as DXF; the status line says when solids were left out. True when
    // written; a file that holds the whole drawing (no solids left out)
    // counts as a save of it.
    bool saveAsDxf();
    // The same without asking.
    bool writeDxf(const QString& path);
    // Asks whether to save the drawing's unsaved entities, and saves them
    // when told; true when the drawing may close (nothing unsaved, saved, or
    // the changes given up).
    bool askToSave();
    // Service > Inquiry > Region/Mass properties: the volume of the selected
    // solids, or of every solid of the drawing when none is selected, shown
    // as text to copy. Returns the report's window.
    QDialog* showMassProperties();

public:
    // The solids selected in the view, or every solid of the drawing when
    // none is selected.
    std::vector<const SolidEntity*> solidsForReport() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Shown;
    struct Prepared;
    void scheduleRefresh();
    void refresh();
    void update(Bnd_Box& model, Bnd_Box& changed);
    // The view brought to what was shown: fitted, or redrawn.
    void showScene(const Bnd_Box& model, const Bnd_Box& changed);
    // What update shows of an entity: the parts made ready for its state,
    // or its presentation made now.
    std::vector<Handle(AIS_InteractiveObject)> partsOf(const Entity& entity, const EntityState& state, double deflection);
    // Shows the next part waiting, then, with none left, the scene.
    void showNextPart();
    void removeFromScene(Shown& shown);
    // Enters the window in the set of open windows, or takes it out.
    static void enlist(DrawingWindow* window, bool open);

    std::shared_ptr<Document> document_;
    int listener_ = 0;
    Viewport* viewport_ = nullptr;
    std::unordered_map<uint64_t, std::unique_ptr<Shown>> shown_;
    std::atomic<bool> refreshPending_{false};
    int refreshCount_ = 0;
    bool fitted_ = false;
    bool stale_ = false;
    // The drawing's revision last brought up to date on screen.
    uint64_t shownRevision_ = 0;
    // Parts of bodies waiting to show (entity serial and part), and the
    // boxes of the refresh that left them.
    struct Waiting {
        uint64_t serial;
        Handle(AIS_InteractiveObject) part;
    };
    std::deque<Waiting> waiting_;
    Bnd_Box waitingModel_, waitingChanged_;
    // What a press made ready, by entity serial (filled on its thread).
    mutable std::mutex preparedMutex_;
    std::unordered_map<uint64_t, std::unique_ptr<Prepared>> prepared_;
};

// The mass-properties report of solids: how many, and their volume in
// cubic millimetres (their mass at a density of 1), written with the
// system's decimal separator so that it can be copied as it stands.
QString massPropertiesReport(const std::vector<const SolidEntity*>& solids, bool selected);

} // namespace acad::view

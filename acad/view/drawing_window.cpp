// The drawing window: the scene kept up to date with its document, the views,
// saving, and the report of mass properties.
#include "acad/view/drawing_window.h"

#include "acad/files/dxf.h"

#include "acad/base/errors.h"
#include "acad/numbers.h"
#include "acad/press.h"
#include "acad/view/guard.h"
#include "acad/view/native_background.h"
#include "acad/view/save_dialog.h"
#include "acad/view/scene.h"
#include "acad/view/shown.h"
#include "acad/view/viewport.h"

#include <AIS_InteractiveContext.hxx>
#include <Standard_Failure.hxx>

#include <QAction>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <vector>

namespace acad::view {

namespace {

// While a press's bodies are being made, how often the window looks whether
// it may bring the scene up to date.
constexpr int kHeldLookAgainMs = 40;



// Whether the box has no height beyond the tolerance its making adds.
bool isFlatInXY(const Bnd_Box& box)
{
    if (box.IsVoid())
        return false;
    double x0, y0, z0, x1, y1, z1;
    box.Get(x0, y0, z0, x1, y1, z1);
    return z1 - z0 <= 1e-6 * (1 + diagonal(box)) + 2 * box.GetGap();
}

} // namespace

DrawingWindow::DrawingWindow(std::shared_ptr<Document> document) : document_(std::move(document))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(document_->name() + QStringLiteral(" — ТОРВИЛ 10-2011"));
    resize(1024, 720);

    viewport_ = new Viewport(this);
    setCentralWidget(viewport_);

    QMenu* file = menuBar()->addMenu(QStringLiteral("&Файл"));
    QAction* save = file->addAction(QStringLiteral("Сохранить как STEP…"), this, &DrawingWindow::saveAsStep);
    save->setShortcut(QKeySequence::SaveAs);
    QAction* saveDxf = file->addAction(QStringLiteral("Сохранить как DXF…"), this, &DrawingWindow::saveAsDxf);
    saveDxf->setObjectName(QStringLiteral("saveDxfAction"));
    file->addSeparator();
    QAction* close = file->addAction(QStringLiteral("Закрыть"), this, &QWidget::close);
    close->setShortcut(QKeySequence::Close);

    QMenu* view = menuBar()->addMenu(QStringLiteral("&Вид"));
    QAction* fit = view->addAction(QStringLiteral("Показать всё"), this, &DrawingWindow::fitAll);
    fit->setShortcut(Qt::Key_F);
    QAction* top = view->addAction(QStringLiteral("Вид сверху"), this, &DrawingWindow::topView);
    top->setShortcut(Qt::Key_T);
    QAction* iso = view->addAction(QStringLiteral("Изометрия"), this, &DrawingWindow::isometricView);
    iso->setShortcut(Qt::Key_I);
    QMenu* service = menuBar()->addMenu(QStringLiteral("&Сервис"));
    QMenu* inquiry = service->addMenu(QStringLiteral("Запрос"));
    QAction* massProperties =
        inquiry->addAction(QStringLiteral("Регион/Массовые свойства"), this, &DrawingWindow::showMassProperties);
    massProperties->setObjectName(QStringLiteral("massPropertiesAction"));
    QToolBar* bar = addToolBar(QStringLiteral("Вид"));
    bar->setObjectName(QStringLiteral("viewToolBar"));
    bar->addAction(fit);
    bar->addAction(top);
    bar->addAction(iso);

    listener_ = document_->addListener([this] { scheduleRefresh(); });
    enlist(this, true);
    scheduleRefresh();
}

DrawingWindow::~DrawingWindow()
{
    enlist(this, false);
    document_->removeListener(listener_);
    // The presentations go before the viewer they are shown in.
    guarded("закрытие окна", [&] {
        if (shown_.empty())
            return;
        for (auto& [serial, shown] : shown_)
            removeFromScene(*shown);
        shown_.clear();
    });
}

Handle(AIS_InteractiveObject) DrawingWindow::presentation(const Entity& entity) const
{
    const auto it = shown_.find(entity.serial());
    return it == shown_.end() || entity.document() != document_.get() || entity.erased() ? nullptr
                                                                                           : it->second->object;
}

int DrawingWindow::partCount(const Entity& entity) const
{
    return presentation(entity).IsNull() ? 0 : int(shown_.at(entity.serial())->parts.size());
}

void DrawingWindow::removeFromScene(Shown& shown)
{
    const Handle(AIS_InteractiveContext)& context = viewport_->context();
    if (context.IsNull())
        return;
    for (const Handle(AIS_InteractiveObject)& part : shown.parts)
        if (!part.IsNull())
            guarded("удаление объекта", [&] { context->Remove(part, false); });
}

std::vector<const SolidEntity*> DrawingWindow::solidsForReport() const
{
    std::vector<const SolidEntity*> all, selected;
    const Handle(AIS_InteractiveContext)& context = viewport_->context();
    for (const auto& e : document_->entities()) {
        if (e->erased() || e->type() != EntityType::Solid)
            continue;
        const auto* solid = static_cast<const SolidEntity*>(e.get());
        all.push_back(solid);
        if (context.IsNull() || presentation(*e).IsNull())
            continue;
        for (const Handle(AIS_InteractiveObject)& part : shown_.at(e->serial())->parts)
            if (context->IsSelected(part)) {
                selected.push_back(solid);
                break;
            }
    }
    return selected.empty() ? all : selected;
}

QDialog* DrawingWindow::showMassProperties()
{
    bool selected = false;
    const Handle(AIS_InteractiveContext)& context = viewport_->context();
    if (!context.IsNull())
        selected = context->NbSelected() > 0;
    const auto solids = solidsForReport();
    auto* dialog = new QDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setObjectName(QStringLiteral("massPropertiesReport"));
    dialog->setWindowTitle(QStringLiteral("Массовые свойства"));
    auto* text = new QPlainTextEdit(dialog);
    text->setReadOnly(true);
    text->setPlainText(massPropertiesReport(solids, selected));
    text->selectAll();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, dialog);
    connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(text);
    layout->addWidget(buttons);
    dialog->resize(420, 200);
    dialog->open();
    return dialog;
}

QString massPropertiesReport(const std::vector<const SolidEntity*>& solids, bool selected)
{
    double volume = 0;
    for (const SolidEntity* solid : solids) {
        try {
            volume += solid->body.volume();
        } catch (const std::exception&) {
            // A body the kernel cannot measure adds nothing.
        }
    }
    const QString figure = fixedPoint(volume, 4).replace(u'.', decimalSeparator());
    const QString which = solids.empty() ? QStringLiteral("в чертеже нет тел")
                          : selected     ? QStringLiteral("выделенные")
                                         : QStringLiteral("все тела чертежа");
    return QStringLiteral("Тела: %1 (%2)\nМасса (Mass): %3\nОбъем (Volume): %3 мм³\n")
        .arg(solids.size())
        .arg(which, figure);
}

void DrawingWindow::fitAll()
{
    viewport_->fitAll();
}

void DrawingWindow::topView()
{
    viewport_->setProjection(V3d_Zpos);
}

void DrawingWindow::isometricView()
{
    viewport_->setProjection(V3d_XposYnegZpos);
}

void DrawingWindow::scheduleRefresh()
{
    // One refresh for any number of changes: only the first change after a
    // refresh posts one. The flag may be set from any thread.
    if (refreshPending_.exchange(true))
        return;
    QMetaObject::invokeMethod(this, [this] { refresh(); }, Qt::QueuedConnection);
}

void DrawingWindow::refresh()
{
    refreshPending_ = false;
    // A press's procedure runs, or its bodies are being made on another
    // thread: the window keeps showing what it showed, reads nothing of the
    // drawing and looks again a little later.
    if (press::finishing() || press::inProcedure()) {
        QTimer::singleShot(kHeldLookAgainMs, this, [this] { scheduleRefresh(); });
        return;
    }
    // A drawing closed otherwise than by this window takes its window along.
    if (document_->closed()) {
        close();
        return;
    }
    if (!isVisible()) {
        stale_ = true;
        return;
    }
    stale_ = false;
    ++refreshCount_;
    Bnd_Box model, changed;
    guarded("обновление чертежа", [&] { update(model, changed); });
    if (!waiting_.empty()) {
        // The parts of large bodies show one to a turn of the event loop;
        // the view follows once they all show.
        waitingModel_ = model;
        waitingChanged_.Add(changed);
        QTimer::singleShot(0, this, [this] { showNextPart(); });
        return;
    }
    showScene(model, changed);
}

void DrawingWindow::showScene(const Bnd_Box& model, const Bnd_Box& changed)
{
    shownRevision_ = document_->revision();
    if (shown_.empty()) {
        // Content that appears in an empty window again is fitted again.
        fitted_ = false;
    } else if ((!fitted_ || !viewport_->shows(changed)) && viewport_->ensureView()) {
        // New or changed entities out of sight: show the whole drawing.
        // What appears in an empty window is seen as it is drawn: a drawing
        // that lies flat in the XY plane (2D entities only) from above,
        // anything else in the isometric view.
        if (!fitted_)
            viewport_->setProjection(isFlatInXY(model) ? V3d_Zpos : V3d_XposYnegZpos);
        else
            viewport_->fitAll();
        fitted_ = true;
        return;
    }
    viewport_->redraw();
}

void DrawingWindow::update(Bnd_Box& model, Bnd_Box& changed)
{
    // An empty drawing needs no viewer yet (starting it takes a while).
    Handle(AIS_InteractiveContext) context;
    if (!shown_.empty() || !document_->entities().empty())
        context = viewport_->context();
    std::unordered_map<uint64_t, std::unique_ptr<Shown>> next;
    std::vector<std::pair<const Entity*, Shown*>> fresh;
    // The boxes of the bodies so far, in the drawing's order.
    std::vector<Bnd_Box> bodies;

    for (const auto& entity : document_->entities()) {
        if (!entity || entity->erased())
            continue;
        guarded("состояние объекта", [&] {
            const Entity& e = *entity;
            EntityState state = stateOf(e);
            const auto old = shown_.find(e.serial());
            if (old != shown_.end() && old->second->state == state) {
                model.Add(old->second->box);
                if (e.type() == EntityType::Solid)
                    bodies.push_back(old->second->box);
                next.emplace(e.serial(), std::move(old->second));
                shown_.erase(old);
                return;
            }
            // A solid with unions pending shows as one body. Should the
            // kernel refuse, the pieces show as they are and the state of
            // the pieces is remembered, so the union is not tried again
            // until the solid changes.
            if (e.type() == EntityType::Solid) {
                resolveSolid(static_cast<const SolidEntity&>(e));
                state = stateOf(e);
            }
            auto shown = std::make_unique<Shown>();
            shown->state = std::move(state);
            shown->box = boxOf(e);
            if (e.type() == EntityType::Solid) {
                for (const Bnd_Box& earlier : bodies)
                    shown->depthLevel += !earlier.IsOut(shown->box);
                bodies.push_back(shown->box);
            }
            model.Add(shown->box);
            changed.Add(shown->box);
            fresh.emplace_back(&e, shown.get());
            next.emplace(e.serial(), std::move(shown));
        });
    }

    // What is left has changed or left the model space.
    for (auto& [serial, shown] : shown_)
        removeFromScene(*shown);
    shown_ = std::move(next);

    const double modelSize = diagonal(model);
    for (auto& [entity, shown] : fresh) {
        guarded("показ объекта", [&] {
            shown->parts = partsOf(*entity, shown->state, deflectionOf(shown->box, modelSize));
            shown->object = shown->parts.empty() ? nullptr : shown->parts.front();
            for (const Handle(AIS_InteractiveObject)& part : shown->parts) {
                if (entity->type() == EntityType::Solid)
                    setDepthLevel(part, shown->depthLevel);
                if (context.IsNull() || part.IsNull())
                    continue;
                if (part == shown->object)
                    context->Display(part, displayModeOf(*entity), -1, false);
                else
                    waiting_.push_back({entity->serial(), part});
            }
        });
    }
    // What a press made ready is taken or out of date.
    std::lock_guard lock(preparedMutex_);
    prepared_.clear();
}

bool DrawingWindow::saveAsStep()
{
    const QString path = askFileToSave(this, QStringLiteral("Сохранить как STEP"), document_->name(),
                                       QStringLiteral("Файлы STEP (*.step *.stp)"), QStringLiteral("step"));
    if (path.isEmpty())
        return false;

    QString failure;
    {
        KeepFloatFlags keep;
        try {
            document_->saveAs(path);
            return true;
        } catch (const Exception& e) {
            failure = e.message();
        } catch (const Standard_Failure& e) {
            failure = QString::fromUtf8(e.GetMessageString() ? e.GetMessageString() : "");
        } catch (const std::exception& e) {
            failure = QString::fromUtf8(e.what());
        }
    }
    QMessageBox::critical(this, windowTitle(),
                          QStringLiteral("Не удалось сохранить чертеж в файл %1.\n%2")
                              .arg(QDir::toNativeSeparators(path), errorBoxText(failure)));
    return false;
}

bool DrawingWindow::saveAsDxf()
{
    const QString path = askFileToSave(this, QStringLiteral("Сохранить как DXF"), document_->name(),
                                       QStringLiteral("Файлы DXF (*.dxf)"), QStringLiteral("dxf"));
    if (path.isEmpty())
        return false;
    return writeDxf(path);
}

bool DrawingWindow::writeDxf(const QString& path)
{
    QString failure;
    try {
        const DxfSaved saved = saveDxf(*document_, path);
        if (saved.solids > 0) {
            // The solids are not in the file: the drawing is not saved yet.
            statusBar()->showMessage(QStringLiteral("Тела (%1) в DXF не записаны: их сохраняют как STEP.").arg(saved.solids));
        } else {
            document_->markSaved();
            statusBar()->showMessage(QStringLiteral("Чертеж записан в файл %1.").arg(QDir::toNativeSeparators(path)));
        }
        return true;
    } catch (const Exception& e) {
        failure = e.message();
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    QMessageBox::critical(this, windowTitle(),
                          QStringLiteral("Не удалось сохранить чертеж в файл %1.\n%2")
                              .arg(QDir::toNativeSeparators(path), errorBoxText(failure)));
    return false;
}

void DrawingWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The window shows its empty view, menus and bars at once, in their
    // colours, even while the procedure that opened it runs on and nothing
    // can paint them.
    setNativeBackgrounds(this);
    if (stale_)
        scheduleRefresh();
}

void DrawingWindow::closeEvent(QCloseEvent* event)
{
    if (!askToSave()) {
        event->ignore();
        return;
    }
    event->accept();
    // Closing the window closes its drawing; the next drawing call opens a
    // new one.
    document_->close();
}

bool DrawingWindow::askToSave()
{
    if (!document_->modifiedSinceSave())
        return true;
    QMessageBox box(QMessageBox::Question, windowTitle(),
                    QStringLiteral("Сохранить изменения в чертеже «%1»?").arg(document_->name()),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.button(QMessageBox::Save)->setText(QStringLiteral("Сохранить"));
    box.button(QMessageBox::Discard)->setText(QStringLiteral("Не сохранять"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Отмена"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    const int answer = box.exec();
    return answer == QMessageBox::Discard || (answer == QMessageBox::Save && saveAsStep());
}

} // namespace acad::view

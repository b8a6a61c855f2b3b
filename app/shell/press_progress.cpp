// The press's waiting Boolean work on a thread of its own, the event loop
// running meanwhile, with its progress dialog and its cancel.
#include "app/shell/press_progress.h"

#include "acad/press.h"
#include "acad/base/fpu.h"
#include "acad/procedure.h"
#include "acad/base/progress.h"
#include "acad/showing.h"
#include "acad/solids/workers.h"
#include "app/shell/errorbox.h"
#include "app/shell/press_bar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <future>
#include <optional>
#include <thread>
#include <utility>

namespace shell {

namespace {

// How often the dialog shows how far the work has come.
constexpr int kUpdateMs = 100;
// What a press may take without the event loop turning meanwhile.
constexpr int kQuickMs = 20;
// How often the press looks whether it is over.
constexpr int kLookMs = 20;
// How many steps below the window's priority the work runs (on Linux the
// step is the calling thread's own).
constexpr int kWorkNice = 10;

QPointer<QProgressDialog>& current()
{
    static QPointer<QProgressDialog> dialog;
    return dialog;
}

// The progress dialog: it closes only when the work has ended; closing it
// or Escape asks to stop, as "Отмена" does.
class PressDialog : public QProgressDialog {
public:
    PressDialog()
        : QProgressDialog(QStringLiteral("Построение тела…"), QStringLiteral("Отмена"), 0, 0,
                          QApplication::activeWindow())
    {
        setObjectName(QStringLiteral("pressProgress"));
        setWindowTitle(applicationTitle());
        setWindowModality(Qt::ApplicationModal);
        setAutoReset(false);
        setAutoClose(false);
        setMinimumDuration(0);
        // The dialog stays until the work has ended.
        disconnect(this, &QProgressDialog::canceled, this, &QProgressDialog::cancel);
        connect(this, &QProgressDialog::canceled, this, &PressDialog::stop);
    }

    bool stopping() const { return stopping_; }
    // The work has ended: what it made is being shown, the bar full.
    void showing()
    {
        if (std::exchange(workEnded_, true))
            return;
        showCount();
    }

    // How far the work has come, on the bar (app/shell/press_bar.h).
    void showCount()
    {
        if (stopping_)
            return;
        const QString label = workEnded_ || acad::showing::preparing() ? QStringLiteral("Вывод на экран…")
                                                                       : QStringLiteral("Построение тела…");
        if (labelText() != label)
            setLabelText(label);
        const acad::progress::Count c = acad::progress::count();
        if (c.planned <= 0)
            return;
        if (maximum() != PressBar::kSteps)
            setRange(0, PressBar::kSteps);
        const int place = bar_.place(c, workEnded_);
        if (place != value())
            setValue(place);
    }

    void reject() override { stop(); }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        event->ignore();
        stop();
    }

private:
    void stop()
    {
        if (stopping_)
            return;
        stopping_ = true;
        // Every job under way ends; the work then ends with PressStopped.
        acad::geom::workers::stopAll();
        setLabelText(QStringLiteral("Построение прерывается…"));
        setRange(0, 0);
        if (auto* button = findChild<QPushButton*>())
            button->setEnabled(false);
    }

    bool stopping_ = false;
    bool workEnded_ = false;
    PressBar bar_;
};

// Whether a press is under way: its bodies being made, or shown.
bool underWay = false;

// Runs the work on a thread of its own while the event loop goes on, then
// lets the drawing window show what the work made; the press ends once it
// is on screen.
void finishAlive(const std::function<void()>& work)
{
    acad::progress::reset();
    const QScopedValueRollback<bool> busy(underWay, true);
    // Until the work has ended nothing else may read the drawings.
    std::optional<acad::press::Finishing> finishing(std::in_place);
    std::atomic<bool> ended{false};
    std::promise<void> endedPromise;
    std::future<void> endedFuture = endedPromise.get_future();
    std::exception_ptr failure;
    QEventLoop loop;
    std::thread thread([&] {
        const acad::fpu::ThreadStart unwatched;
        // The work (and the helper threads it starts) yields the
        // processors to the window, as the worker processes do.
        (void)nice(kWorkNice);
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        // A stopped press's jobs end before the next press may begin.
        if (acad::geom::workers::stopped())
            acad::geom::workers::waitForStopped();
        ended = true;
        endedPromise.set_value();
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });

    // A press with little or nothing waiting ends before the window would
    // notice: the event loop is not turned for it (at start, the drawing
    // window's first paint would otherwise come before the main window);
    // what it made shows after it.
    if (endedFuture.wait_for(std::chrono::milliseconds(kQuickMs)) == std::future_status::ready) {
        thread.join();
        finishing.reset();
        if (failure)
            std::rethrow_exception(failure);
        return;
    }

    // The press is over once its work has ended and, unless it failed or
    // was stopped, its bodies are on screen. The work's end lets the window
    // bring its scene up to date.
    PressDialog* dialogShown = nullptr;
    bool stoppedByUser = false;
    const auto stopped = [&] { return stoppedByUser || (dialogShown && dialogShown->stopping()); };
    const auto over = [&] {
        if (!ended)
            return false;
        finishing.reset();
        if (dialogShown)
            dialogShown->showing();
        return failure || stopped() || acad::showing::onScreen();
    };
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (over())
            loop.quit();
    });
    look.start(kLookMs);

    // A short press shows no dialog: until it would show, the window only
    // paints, and what the user does meanwhile waits for the press's end.
    QElapsedTimer clock;
    clock.start();
    QTimer::singleShot(kProgressShowsAfterMs, &loop, &QEventLoop::quit);
    while (!over() && clock.elapsed() < kProgressShowsAfterMs)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!over()) {
        PressDialog dialog;
        current() = &dialog;
        dialogShown = &dialog;
        QTimer update;
        QObject::connect(&update, &QTimer::timeout, &dialog, &PressDialog::showCount);
        update.start(kUpdateMs);
        dialog.showCount();
        dialog.show();
        // The wait cursor leaves the windows while the dialog is there to
        // be used.
        QApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
        // The dialog keeps every other window from the user's input.
        while (!over())
            loop.exec();
        QApplication::restoreOverrideCursor();
        update.stop();
        current() = nullptr;
        stoppedByUser = dialog.stopping();
        dialogShown = nullptr;
    }
    look.stop();
    thread.join();
    finishing.reset();
    if (stoppedByUser) {
        // The next press works again, once nothing of this one runs on.
        acad::geom::workers::waitForStopped();
        acad::geom::workers::resume();
        throw acad::PressStopped();
    }
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace

bool pressUnderWay()
{
    return underWay;
}

void installPressProgress()
{
    acad::setFinisher(&finishAlive);
    // The window paints and its timers run while a press's procedure runs;
    // what the user does waits for the press's end.
    acad::press::setTurn([] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
}

void uninstallPressProgress()
{
    acad::setFinisher({});
    acad::press::setTurn({});
}

QProgressDialog* pressProgressDialog()
{
    return current();
}

} // namespace shell

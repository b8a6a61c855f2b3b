// The press's waiting Boolean work on a thread of its own, the event loop
// running meanwhile, with its progress dialog and its cancel.
#include "app/shell/press_progress.h"

#include "acad/press.h"
#include "acad/procedure.h"
#include "acad/base/progress.h"
#include "acad/solids/workers.h"
#include "app/shell/errorbox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QEventLoop>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <exception>
#include <future>
#include <thread>

namespace shell {

namespace {

// How often the dialog shows the count of jobs done.
constexpr int kUpdateMs = 100;
// What a press may take without the event loop turning meanwhile.
constexpr int kQuickMs = 20;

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

    void showCount()
    {
        if (stopping_)
            return;
        const acad::progress::Count c = acad::progress::count();
        if (c.planned > 0) {
            setMaximum(c.planned);
            setValue(c.done);
        }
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
};

// Runs the work on a thread of its own while the event loop goes on.
void finishAlive(const std::function<void()>& work)
{
    acad::progress::reset();
    std::atomic<bool> ended{false};
    std::promise<void> endedPromise;
    std::future<void> endedFuture = endedPromise.get_future();
    std::exception_ptr failure;
    QEventLoop loop;
    std::thread thread([&] {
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
    // window's first paint would otherwise come before the main window).
    if (endedFuture.wait_for(std::chrono::milliseconds(kQuickMs)) == std::future_status::ready) {
        thread.join();
        if (failure)
            std::rethrow_exception(failure);
        return;
    }

    // A short press shows no dialog: until it would show, the window only
    // paints, and what the user does meanwhile waits for the press's end.
    QTimer::singleShot(kProgressShowsAfterMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    bool stopped = false;
    if (!ended) {
        PressDialog dialog;
        current() = &dialog;
        QTimer update;
        QObject::connect(&update, &QTimer::timeout, &dialog, &PressDialog::showCount);
        update.start(kUpdateMs);
        dialog.showCount();
        dialog.show();
        // The wait cursor leaves the windows while the dialog is there to
        // be used.
        QApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
        // The dialog keeps every other window from the user's input.
        while (!ended)
            loop.exec();
        QApplication::restoreOverrideCursor();
        update.stop();
        stopped = dialog.stopping();
        current() = nullptr;
    }
    thread.join();
    if (stopped) {
        // The next press works again, once nothing of this one runs on.
        acad::geom::workers::waitForStopped();
        acad::geom::workers::resume();
        throw acad::PressStopped();
    }
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace

void installPressProgress()
{
    acad::setFinisher(&finishAlive);
}

QProgressDialog* pressProgressDialog()
{
    return current();
}

} // namespace shell

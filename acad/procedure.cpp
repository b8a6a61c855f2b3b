// Running one press: the procedure, then the operations it left waiting;
// run again from where it began when a waiting operation turns out refused.
#include "acad/procedure.h"

#include "acad/base/errors.h"
#include "acad/base/fpu.h"
#include "acad/model.h"
#include "acad/press.h"
#include "acad/press_memory.h"
#include "acad/solids/workers.h"

#include <Standard_Failure.hxx>

#include <exception>
#include <new>

namespace acad {

namespace {

Finisher& finisher()
{
    static Finisher f;
    return f;
}

QString messageOf(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const Exception& e) {
        return e.message();
    } catch (const Standard_Failure& e) {
        return QString::fromUtf8(oleErrorMessage(e.GetMessageString() ? e.GetMessageString() : "", kErrModeling).c_str());
    } catch (const std::bad_alloc&) {
        return QStringLiteral("Out of memory");
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

// The procedure with the floating-point flags watched: the failure that
// ended it, if any.
std::exception_ptr watched(const std::function<void()>& procedure)
{
    try {
        fpu::clear();
        {
            // Only the procedure itself is watched.
            fpu::Watch watch;
            procedure();
            fpu::check();
        }
        return {};
    } catch (...) {
        fpu::clear();
        return std::current_exception();
    }
}

void finish()
{
    // The event loop may run meanwhile (a progress dialog, the drawing
    // window): the flags that other libraries' code raises are not the
    // procedure's faults.
    const fpu::KeepFaults keep;
    if (finisher()) {
        finisher()(&finishPendingUnions);
    } else {
        const press::Finishing finishing;
        finishPendingUnions();
    }
}

} // namespace

void setFinisher(Finisher f)
{
    finisher() = std::move(f);
}

namespace {

QString runPress(const std::function<void()>& procedure, bool* failed)
{
    if (press::running()) {
        // A procedure run from within a press belongs to it.
        const std::exception_ptr ended = watched(procedure);
        if (!ended && failed)
            *failed = false;
        return ended ? messageOf(ended) : QString();
    }
    press::Run run;
    // A press that would take more memory than the machine can give is
    // stopped and put back as it stood, with its error box.
    const press::MemoryGuard memory;
    const auto outOfMemory = [&] {
        run.putBack();
        geom::workers::waitForStopped();
        geom::workers::resume();
        return press::memoryMessage();
    };
    for (;;) {
        std::exception_ptr ended;
        {
            const press::InProcedure inProcedure;
            ended = watched(procedure);
        }
        if (ended) {
            try {
                std::rethrow_exception(ended);
            } catch (const DeferredFailure& d) {
                if (!memory.exceeded() && run.again(d))
                    continue;
            } catch (...) {
            }
        }
        if (memory.exceeded())
            return outOfMemory();
        // What the press left waiting belongs to it, whether it ran through
        // or failed: what was drawn before a failure stays drawn.
        try {
            finish();
        } catch (const DeferredFailure& d) {
            if (!memory.exceeded() && run.again(d))
                continue;
            if (!ended)
                ended = std::current_exception();
        } catch (const PressStopped&) {
            if (memory.exceeded())
                return outOfMemory();
            run.putBack();
            if (failed)
                *failed = false;
            return {};
        } catch (...) {
            if (!ended)
                ended = std::current_exception();
        }
        if (memory.exceeded())
            return outOfMemory();
        if (!ended) {
            if (failed)
                *failed = false;
            return {};
        }
        return messageOf(ended);
    }
}

} // namespace

QString runProcedure(const std::function<void()>& procedure, bool* failed)
{
    if (failed)
        *failed = true;
    // Every failure becomes the message, whatever throws it: nothing may
    // leave a press for the event loop.
    try {
        return runPress(procedure, failed);
    } catch (...) {
        if (failed)
            *failed = true;
        return messageOf(std::current_exception());
    }
}

} // namespace acad

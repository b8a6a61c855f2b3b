#pragma once
// One press of a button as the drawing layer sees it. While a press runs,
// the Boolean operations it asks for are numbered and wait until their
// result is read (or the press ends), so that many are carried out at once.
// When such a waiting operation fails, the press is put back as it stood
// before it began and run again, the failed operation now refused at its
// own call: the user sees exactly what one operation after another would
// have shown. Everything a press may change registers here how to put it
// back: the drawings, the working fields, the panels' texts.
#include "acad/base/deferred.h"
#include "acad/base/errors.h"

#include <cstdint>
#include <exception>
#include <vector>
#include <functional>
#include <string>

namespace acad {

namespace press {

// Whether a press is running (on this thread).
bool running();
// The number of the next Boolean operation of the running press (from 1);
// 0 outside a press. Throws the refusal that an earlier run of this press
// found for this operation.
uint64_t nextOperation();
// Whether the running press's Boolean operations wait for their result to
// be read.
bool deferring();

// Whether a press's procedure is running now (on the window's thread): the
// drawings change under it. Set while an `InProcedure` lives.
bool inProcedure();
class InProcedure {
public:
    InProcedure();
    ~InProcedure();
    InProcedure(const InProcedure&) = delete;
    InProcedure& operator=(const InProcedure&) = delete;
};

// While a press's procedure runs, the window's event loop is turned between
// its calls to the drawing layer every so often (paints and timers; the
// user's input waits for the press's end), so that the window never stands
// still for long: the window's side installs how (none: never).
void setTurn(std::function<void()> turn);
// Called by the drawing layer's calls: turns the event loop when it is time.
void keepAlive();

// How to put something back as it stood: a participant's capture returns it.
using Restore = std::function<void()>;
using Capture = std::function<Restore()>;
int addParticipant(Capture capture);
void removeParticipant(int id);

// The course of one press: its numbering, and what an earlier run found.
class Run {
public:
    Run();
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    // Records the failure and puts everything back for the next run;
    // false when the failure is not an earlier operation than the one
    // already found (the runs would not end), and nothing is put back.
    bool again(const DeferredFailure& failure);
    // Puts everything back as it stood before the press (a stopped press).
    void putBack();

private:
    std::vector<Restore> restores_;
};

} // namespace press
} // namespace acad

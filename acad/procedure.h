#pragma once
// Running one procedure of a button or menu item to its end.
#include <QString>

#include <functional>

namespace acad {

// Runs the procedure with the floating-point flags cleared and returns the
// message of the failure that ended it, or an empty string when it ran
// through. Every failure becomes a message, including the kernel's own.
// `failed` tells the two apart (an empty message is possible).
// Operations the procedure left waiting are carried out before it counts as
// done; a press that its user stops is put back as it stood before and
// gives no message.
QString runProcedure(const std::function<void()>& procedure, bool* failed = nullptr);

// How the waiting operations of a press are carried out: the finisher is
// handed the work and runs it to its end (or stops it, the work then
// throwing PressStopped), for example on a thread of its own while the
// window stays alive, marking the press finishing (acad/press.h) while the
// work runs; it returns once the press's bodies are on screen
// (acad/showing.h). Without one the work is done here.
using Finisher = std::function<void(const std::function<void()>& work)>;
void setFinisher(Finisher finisher);

} // namespace acad

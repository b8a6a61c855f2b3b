#pragma once
// The drawing window's save dialogs: a file name asked for in the folder last
// saved into. The dialog names and marks the files it lists by their names
// alone and never reads what is in them, so that no file (the kernel's log
// under /proc, which waits for news when read) can hold the window up while
// the user types or browses.
#include <QString>

class QWidget;

namespace acad::view {

// Asks for the name of a file to save, suggesting `name` with `suffix` in the
// folder last saved into during this run (the home folder at first); the
// suffix is added to a name typed without one. Returns the chosen path, or
// nothing when the user cancels.
QString askFileToSave(QWidget* parent, const QString& title, const QString& name, const QString& filter,
                      const QString& suffix);

} // namespace acad::view

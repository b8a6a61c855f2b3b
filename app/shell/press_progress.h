#pragma once
// The window stays alive while a press's bodies are made: the work runs on
// a thread of its own while the event loop goes on, and a press that takes
// a while shows a progress dialog whose "Отмена" stops it, the drawing then
// put back as it stood before the press. The dialog stays until the bodies
// are on screen: showing them is the end of the press.
class QProgressDialog;

namespace shell {

// Installs the drawing layer's finisher that does so; once, at start-up.
// Uninstalling leaves the drawing layer doing the work in place, the event
// loop untouched (as tests of the layer itself have it).
void installPressProgress();
void uninstallPressProgress();

// How long a press runs before its progress dialog shows.
constexpr int kProgressShowsAfterMs = 500;

// The progress dialog of the press under way; null when none shows.
QProgressDialog* pressProgressDialog();

// Whether a press is under way: its bodies being made, or shown.
bool pressUnderWay();

} // namespace shell

#pragma once
// The window stays alive while a press's bodies are made: the work runs on
// a thread of its own while the event loop goes on, and a press that takes
// a while shows a progress dialog whose "Отмена" stops it, the drawing then
// put back as it stood before the press.
class QProgressDialog;

namespace shell {

// Installs the drawing layer's finisher that does so; once, at start-up.
void installPressProgress();

// How long a press runs before its progress dialog shows.
constexpr int kProgressShowsAfterMs = 500;

// The progress dialog of the press under way; null when none shows.
QProgressDialog* pressProgressDialog();

} // namespace shell

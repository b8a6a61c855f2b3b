#pragma once
// The texts of the window's edit boxes as a press found them: a press that
// runs again from where it began (acad/press.h) finds them so again.
namespace shell {

// Registers the edit boxes' texts with the presses, once.
void keepTextsForPresses();

} // namespace shell

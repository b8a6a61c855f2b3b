#pragma once
// The kernel's own file systems: proc, sys, debug, trace, security, config,
// the control groups, the EFI variables, bpf, pstore and the others whose
// files are views of the system's state rather than data. Reading one may
// take what it shows away from everyone else (the kernel's log), change the
// system or never end; writing one sets the system's state. The program
// reads and writes none of them: every reader and writer asks here before
// it reads, makes or replaces a file, and is refused with "File access
// denied." as for a device.
#include <QByteArray>

namespace acad {

// Throws EInOutError AccessDenied when the file or folder at `path` (links
// followed) lies on one of the kernel's own file systems; a path that
// leads nowhere is left to the caller.
void refuseSystemFiles(const QByteArray& path);

// The same for an open file.
void refuseSystemFiles(int fd);

// Opens the file at `path` for reading, nothing read yet: only a regular
// file of data, without waiting should a pipe take its place. Throws
// EInOutError FileNotFound for a missing file, AccessDenied for one that
// cannot be opened, is no regular file (a folder, pipe, socket or device)
// or is one of the kernel's own. The caller closes the descriptor.
int openToRead(const QByteArray& path);

} // namespace acad

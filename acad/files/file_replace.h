#pragma once
// Files written whole or not at all. A file the program saves is written as
// a new file beside it, forced to the disk, and only then put in the old
// file's place in one step; any failure on the way removes the new file and
// leaves the old one as it was. A symbolic link is followed to the file it
// names, which takes the new contents and keeps its permissions, the link
// staying a link; a pipe, a socket or a device at the path, or a file or
// folder of the kernel's own file systems (proc, sys, ...), is refused,
// never written into nor replaced.
#include <QByteArray>
#include <QString>

namespace acad {

class FileReplacement {
public:
    // Makes a new, empty file beside `target` (the target itself need not
    // exist). Throws EInOutError when the target may not be replaced (a
    // read-only file, a folder, pipe, socket or device in its place, a file
    // of the kernel's own) or no file can be made beside it (a missing or
    // read-only folder, one of the kernel's own, a name too long, links that
    // go round in a circle).
    explicit FileReplacement(const QString& target);
    // Removes the new file unless it took the target's place.
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // The new file, for writers that open a file by its name; in the
    // encoding of the system's file names.
    QByteArray path() const { return temporary_; }

    // Writes the whole text into the new file. Throws EInOutError (disk
    // full, or another failure of the system's file operations).
    void write(const QByteArray& text);

    // Forces the new file to the disk and puts it in the target's place.
    // Throws EInOutError and leaves the target as it was on failure (a pipe,
    // socket or device that took the target's place meanwhile included).
    void commit();

    // The input/output error that a failed file operation of the system
    // (its errno) stands for.
    [[noreturn]] static void fail(int error);

private:
    // The path at the end of the links that `path` leads through.
    static QByteArray finalTarget(QByteArray path);

    QByteArray target_, temporary_;
    int fd_ = -1; // the new file, open from its making to its commit
    bool committed_ = false;
};

} // namespace acad

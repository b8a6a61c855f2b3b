// A file written beside its target, forced to the disk and put in its place
// in one step, or removed on any failure.
#include "acad/files/file_replace.h"

#include "acad/base/errors.h"
#include "acad/files/system_files.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace acad {

namespace {

// Every write goes on until the whole text is out or the system refuses.
bool writeAll(int fd, const char* data, qsizetype size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

} // namespace

void FileReplacement::fail(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        throw EInOutError(EInOutError::PathNotFound);
    case ENAMETOOLONG:
    case EINVAL:
    case ELOOP:
        throw EInOutError(EInOutError::InvalidName);
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
    case EIO:
        // The data did not get to the disk.
        throw EInOutError(EInOutError::DiskFull);
    default:
        throw EInOutError(EInOutError::AccessDenied);
    }
}

FileReplacement::FileReplacement(const QString& target)
    : target_(finalTarget(QFile::encodeName(QFileInfo(target).absoluteFilePath())))
{
    // Only a file is replaced. A pipe, a socket or a device at the path is
    // none of the program's to replace, and none to write into either: a
    // pipe would hold the window up until someone reads it, a device would
    // take the drawing somewhere other than a file. Nor is a file of the
    // kernel's own file systems, nor anything made in their folders.
    struct stat existing {};
    const bool exists = ::stat(target_.constData(), &existing) == 0;
    if (exists) {
        if (!S_ISREG(existing.st_mode))
            throw EInOutError(EInOutError::AccessDenied);
        refuseSystemFiles(target_);
        // A file that may not be written stays as it is, though the folder
        // would let a new one take its place.
        if (::access(target_.constData(), W_OK) != 0)
            fail(errno);
    }

    const qsizetype slash = target_.lastIndexOf('/');
    const QByteArray folder = slash > 0 ? target_.left(slash) : QByteArray("/");
    // The new file's name: the target's, shortened so that the additions
    // keep it within what a folder takes.
    const QByteArray name = target_.mid(slash + 1).left(160);
    refuseSystemFiles(folder);
    for (int attempt = 0;; ++attempt) {
        temporary_ = folder + (folder.endsWith('/') ? "" : "/") + '.' + name + '.' +
                     QByteArray::number(QRandomGenerator::global()->generate(), 16) + ".tmp";
        // Made with the permissions a new file gets; an existing file's own
        // permissions (and owner, where the program may give it) go over to
        // its replacement.
        fd_ = ::open(temporary_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ >= 0) {
            if (exists) {
                (void)!::fchown(fd_, existing.st_uid, existing.st_gid);
                (void)::fchmod(fd_, existing.st_mode & 07777);
            }
            return;
        }
        if (errno != EEXIST || attempt == 16) {
            int error = errno;
            temporary_.clear();
            // A folder that is there but takes no new file (the system's
            // /proc) refuses access; it is no missing path.
            struct stat in {};
            if (error == ENOENT && ::stat(folder.constData(), &in) == 0 && S_ISDIR(in.st_mode))
                error = EACCES;
            fail(error);
        }
    }
}

QByteArray FileReplacement::finalTarget(QByteArray path)
{
    // A link is followed to the end of its chain: the file it names is the
    // one replaced, and every link on the way stays as it is.
    for (int links = 0;; ++links) {
        struct stat s {};
        if (::lstat(path.constData(), &s) != 0 || !S_ISLNK(s.st_mode))
            return path;
        if (links == 40)
            fail(ELOOP);
        QByteArray named(4096, Qt::Uninitialized);
        const ssize_t n = ::readlink(path.constData(), named.data(), static_cast<size_t>(named.size()));
        if (n < 0)
            fail(errno);
        if (n == named.size())
            fail(ENAMETOOLONG);
        named.truncate(n);
        if (!named.startsWith('/'))
            named = path.left(path.lastIndexOf('/') + 1) + named;
        path = named;
    }
}

FileReplacement::~FileReplacement()
{
    if (fd_ >= 0)
        ::close(fd_);
    if (!committed_ && !temporary_.isEmpty())
        ::unlink(temporary_.constData());
}

void FileReplacement::write(const QByteArray& text)
{
    if (::ftruncate(fd_, 0) != 0 || ::lseek(fd_, 0, SEEK_SET) != 0)
        fail(errno);
    if (!writeAll(fd_, text.constData(), text.size()))
        fail(errno);
}

void FileReplacement::commit()
{
    // What the writer left in the system's buffers reaches the disk now, so
    // that a disk that runs out of room fails here, before the old file goes.
    if (::fsync(fd_) != 0 && errno != EINVAL && errno != EROFS)
        fail(errno);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0)
        fail(errno);
    // Whatever came to the path meanwhile is no more replaced than what was
    // there at the start.
    struct stat now {};
    if (::stat(target_.constData(), &now) == 0 && !S_ISREG(now.st_mode))
        throw EInOutError(EInOutError::AccessDenied);
    if (std::rename(temporary_.constData(), target_.constData()) != 0)
        fail(errno);
    committed_ = true;
}

} // namespace acad

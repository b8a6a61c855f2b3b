// A file written beside its target, forced to the disk and put in its place
// in one step, or removed on any failure.
#include "acad/files/file_replace.h"

#include "acad/base/errors.h"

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
{
    // A link is followed: the file it names is the one replaced.
    QFileInfo info(target);
    const QString resolved = info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath();
    target_ = QFile::encodeName(resolved);
    info = QFileInfo(resolved);

    // A file that may not be written stays as it is, though the folder
    // would let a new one take its place.
    struct stat existing {};
    const bool exists = ::stat(target_.constData(), &existing) == 0;
    if (exists) {
        if (S_ISDIR(existing.st_mode))
            throw EInOutError(EInOutError::AccessDenied);
        if (::access(target_.constData(), W_OK) != 0)
            fail(errno);
    }

    const QByteArray folder = QFile::encodeName(info.absolutePath());
    // The new file's name: the target's, shortened so that the additions
    // keep it within what a folder takes.
    const QByteArray name = QFile::encodeName(info.fileName()).left(160);
    for (int attempt = 0;; ++attempt) {
        temporary_ = folder + '/' + '.' + name + '.' +
                     QByteArray::number(QRandomGenerator::global()->generate(), 16) + ".tmp";
        // Made with the permissions a new file gets; an existing file's own
        // permissions go over to its replacement.
        const int fd = ::open(temporary_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            if (exists)
                (void)::fchmod(fd, existing.st_mode & 07777);
            ::close(fd);
            return;
        }
        if (errno != EEXIST || attempt == 16) {
            const int error = errno;
            temporary_.clear();
            fail(error);
        }
    }
}

FileReplacement::~FileReplacement()
{
    if (!committed_ && !temporary_.isEmpty())
        ::unlink(temporary_.constData());
}

void FileReplacement::write(const QByteArray& text)
{
    const int fd = ::open(temporary_.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0)
        fail(errno);
    if (!writeAll(fd, text.constData(), text.size())) {
        const int error = errno;
        ::close(fd);
        fail(error);
    }
    if (::close(fd) != 0)
        fail(errno);
}

void FileReplacement::commit()
{
    const int fd = ::open(temporary_.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        fail(errno);
    // What the writer left in the system's buffers reaches the disk now, so
    // that a disk that runs out of room fails here, before the old file goes.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) {
        const int error = errno;
        ::close(fd);
        fail(error);
    }
    ::close(fd);
    if (std::rename(temporary_.constData(), target_.constData()) != 0)
        fail(errno);
    committed_ = true;
}

} // namespace acad

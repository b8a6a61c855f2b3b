#include "figure/pose_file.h"

#include "acad/base/errors.h"
#include "acad/files/file_replace.h"
#include "acad/files/system_files.h"
#include "acad/base/fpu.h"
#include "acad/numbers.h"

#include <cerrno>
#include <cmath>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace figure {

QString poseFileLine(double hundredfold)
{
    acad::fpu::checkValue(hundredfold);
    if (std::fabs(std::round(hundredfold)) < 1e7)
        return acad::FloatToStrF(hundredfold, 7, 0);
    return acad::fixedPoint(hundredfold, 0);
}

void writePoseFile(const QStringList& lines)
{
    QByteArray text;
    for (const QString& line : lines)
        text += line.toLatin1() + "\r\n";
    acad::FileReplacement file(QString::fromLatin1(kPoseFileName));
    file.write(text);
    file.commit();
}

namespace {

// The largest file read as a pose: a pose takes little more than a kilobyte,
// and a megabyte leaves room for any notes after its numbers. A larger file
// is no pose file; reading it, or a device that never ends, would only hold
// the window up and fill the memory.
constexpr qint64 kLargestPoseFile = qint64(1) << 20;

// The numbers of the start of a pose file: nothing when they need more of
// the file than `contents` holds and the file goes on (`whole` false).
std::optional<std::array<double, kPoseSize>> poseValues(const QByteArray& contents, bool whole)
{
    std::array<double, kPoseSize> values{};
    const auto separates = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    qsizetype at = 0;
    const qsizetype end = contents.size();
    for (double& value : values) {
        while (at < end && separates(contents[at]))
            ++at;
        if (at == end) {
            if (!whole)
                return std::nullopt;
            break; // the values missing at the end read as 0
        }
        const qsizetype start = at;
        while (at < end && !separates(contents[at]))
            ++at;
        if (at == end && !whole)
            return std::nullopt; // the number may go on
        // Written with a point whatever the regional settings; a number too
        // small for a double reads as 0, as it does in an edit.
        const auto number = acad::decimalValue(QString::fromLatin1(contents.mid(start, at - start)), u'.');
        if (!number)
            throw acad::EInOutError(acad::EInOutError::InvalidNumericInput);
        value = *number;
        // The rest of the line.
        while (at < end && contents[at] != '\n' && contents[at] != '\r')
            ++at;
    }
    return values;
}

// Closes the file it holds when it goes.
struct FileDescriptor {
    int fd;
    ~FileDescriptor() { ::close(fd); }
};

} // namespace

std::array<double, kPoseSize> parsePoseFile(const QByteArray& contents)
{
    return *poseValues(contents, true);
}

std::array<double, kPoseSize> readPoseFile()
{
    using acad::EInOutError;
    const FileDescriptor file{acad::openToRead(kPoseFileName)};
    struct stat s {};
    if (::fstat(file.fd, &s) != 0)
        throw EInOutError(EInOutError::AccessDenied);
    if (s.st_size > kLargestPoseFile)
        throw EInOutError(EInOutError::InvalidNumericInput);

    // Read until the numbers are complete, and no further.
    QByteArray contents;
    char chunk[16384];
    for (;;) {
        if (const auto values = poseValues(contents, false))
            return *values;
        const ssize_t n = ::read(file.fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw EInOutError(EInOutError::AccessDenied);
        if (n == 0)
            return *poseValues(contents, true);
        contents.append(chunk, n);
        // A file whose size told nothing (a file system may say 0) is read
        // no further than a pose file could go.
        if (contents.size() > kLargestPoseFile)
            throw EInOutError(EInOutError::InvalidNumericInput);
    }
}

} // namespace figure

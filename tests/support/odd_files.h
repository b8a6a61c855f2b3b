#pragma once
// Things at a path that are not files: a pipe, a socket, a character device
// of our own (the system's "full" device, made in a folder of the test's, so
// that a fault cannot touch the system's own), links to them; what a path
// holds, to see that a save left it as it was; the files of the kernel's
// own file systems that a test may read without harm; and the bytes the
// process has read, to see that a reader left a file unread.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace special_files {

inline QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

// What lies at a path (a link is not followed): its kind, device number,
// permissions and, for a link, what it names.
inline std::string describe(const QString& path)
{
    struct stat s {};
    if (::lstat(native(path).constData(), &s) != 0)
        return "nothing";
    std::string kind = S_ISFIFO(s.st_mode)  ? "pipe"
                       : S_ISSOCK(s.st_mode) ? "socket"
                       : S_ISCHR(s.st_mode)  ? "character device"
                       : S_ISBLK(s.st_mode)  ? "block device"
                       : S_ISLNK(s.st_mode)  ? "link"
                       : S_ISDIR(s.st_mode)  ? "folder"
                                             : "file";
    char numbers[64];
    std::snprintf(numbers, sizeof numbers, " %u,%u mode %o", major(s.st_rdev), minor(s.st_rdev),
                  static_cast<unsigned>(s.st_mode & 07777));
    kind += numbers;
    if (S_ISLNK(s.st_mode)) {
        char target[4096];
        const ssize_t n = ::readlink(native(path).constData(), target, sizeof target);
        kind += " to " + std::string(target, n > 0 ? n : 0);
    } else if (S_ISREG(s.st_mode)) {
        kind += " of " + std::to_string(s.st_size) + " bytes";
    }
    return kind;
}

inline bool makePipe(const QString& path)
{
    return ::mkfifo(native(path).constData(), 0644) == 0;
}

// A socket that a program listened at; it stays when the program has gone.
inline bool makeSocket(const QString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = native(path);
    if (static_cast<std::size_t>(name.size()) >= sizeof address.sun_path) {
        ::close(fd);
        return false;
    }
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    const bool made = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return made;
}

// A device like the system's "full" device (1, 7), where the superuser may
// make one; false elsewhere.
inline bool makeDevice(const QString& path)
{
    return ::mknod(native(path).constData(), S_IFCHR | 0666, makedev(1, 7)) == 0;
}

inline bool makeLink(const QString& path, const QString& target)
{
    return ::symlink(native(target).constData(), native(path).constData()) == 0;
}

// A file of `bytes` that takes no room on the disk (a sparse file).
inline bool makeHugeFile(const QString& path, long long bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(bytes);
}

// While it lives, the process may take no more than `extra` bytes of address
// space beyond what it holds now, so that a reader that would swallow a
// huge file fails at once instead of eating the machine's memory.
class MemoryCap {
public:
    explicit MemoryCap(rlim_t extra)
    {
        getrlimit(RLIMIT_AS, &previous_);
        long pages = 0;
        if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%ld", &pages) != 1)
                pages = 0;
            std::fclose(statm);
        }
        rlimit limit = previous_;
        limit.rlim_cur = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + extra;
        setrlimit(RLIMIT_AS, &limit);
    }
    ~MemoryCap() { setrlimit(RLIMIT_AS, &previous_); }
    MemoryCap(const MemoryCap&) = delete;
    MemoryCap& operator=(const MemoryCap&) = delete;

private:
    rlimit previous_{};
};

// Files of the kernel's own file systems whose reading takes nothing from
// anyone (never its log), each holding a number that stays as it is: one of
// the kernel's settings (proc), one of the devices' (sys), a control
// group's limits (cgroup, where the system mounts it). Those the system
// lacks are left out.
inline std::vector<QString> systemFiles()
{
    std::vector<QString> found;
    for (const char* path : {"/proc/sys/kernel/pid_max", "/sys/devices/system/cpu/kernel_max",
                             "/sys/fs/cgroup/memory/memory.limit_in_bytes", "/sys/fs/cgroup/unified/cgroup.max.depth"})
        if (::access(path, R_OK) == 0)
            found.push_back(QString::fromLatin1(path));
    return found;
}

// A file of proc tens of kilobytes long: this process's memory map.
constexpr const char* kProcessMap = "/proc/self/maps";

// The bytes this thread has read since it was made, as the system counts
// them (its reads of files, pipes and the system's own files), less this
// reading's own. The program's other threads (the press's memory watch
// reads the system's memory reports) are not counted.
class BytesRead {
public:
    BytesRead() : start_(now(&own_)) {}
    long long since() const
    {
        long long unused = 0;
        return now(&unused) - start_ - own_;
    }

private:
    static long long now(long long* own)
    {
        char text[512];
        const int fd = ::open("/proc/thread-self/io", O_RDONLY | O_CLOEXEC);
        const ssize_t n = fd < 0 ? -1 : ::read(fd, text, sizeof text - 1);
        if (fd >= 0)
            ::close(fd);
        if (n <= 0)
            return 0;
        text[n] = 0;
        *own = n;
        const char* rchar = std::strstr(text, "rchar:");
        return rchar ? std::atoll(rchar + 6) : 0;
    }
    long long own_ = 0;
    long long start_;
};

} // namespace special_files

// Refusing the files of the kernel's own file systems before any read or write.
#include "acad/files/system_files.h"

#include "acad/base/errors.h"

#include <algorithm>
#include <cerrno>
#include <iterator>

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace acad {

namespace {

// The kernel's own file systems by the type statfs gives them; those the
// system's header does not name, by the numbers the kernel gives them.
constexpr unsigned long kSystemFileSystems[] = {
    PROC_SUPER_MAGIC, SYSFS_MAGIC, DEBUGFS_MAGIC, TRACEFS_MAGIC, SECURITYFS_MAGIC, SELINUX_MAGIC, SMACK_MAGIC,
    AAFS_MAGIC, CGROUP_SUPER_MAGIC, CGROUP2_SUPER_MAGIC, RDTGROUP_SUPER_MAGIC, EFIVARFS_MAGIC, BPF_FS_MAGIC,
    PSTOREFS_MAGIC, BINFMTFS_MAGIC, DEVPTS_SUPER_MAGIC, XENFS_SUPER_MAGIC, OPENPROM_SUPER_MAGIC,
    USBDEVICE_SUPER_MAGIC, BINDERFS_SUPER_MAGIC, NSFS_MAGIC, PIPEFS_MAGIC, SOCKFS_MAGIC, ANON_INODE_FS_MAGIC,
    BDEVFS_MAGIC, DMA_BUF_MAGIC, DEVMEM_MAGIC, SECRETMEM_MAGIC,
    0x62656570, // configfs
    0x65735543, // fusectl
    0x19800202, // mqueue
    0x67596969, // rpc_pipefs
    0x6e667364, // nfsd
    0xa647361,  // functionfs
    0xaee71ee7, // gadgetfs
    0x66726f67, // ibmasmfs
    0x687970,   // hypfs
    0x23c9b64e, // spufs
    0x6f70726f, // oprofilefs
};

bool systemFileSystem(const struct statfs& fs)
{
    const auto type = static_cast<unsigned long>(fs.f_type) & 0xffffffffUL;
    return std::find(std::begin(kSystemFileSystems), std::end(kSystemFileSystems), type) !=
           std::end(kSystemFileSystems);
}

} // namespace

void refuseSystemFiles(const QByteArray& path)
{
    struct statfs fs {};
    if (::statfs(path.constData(), &fs) == 0 && systemFileSystem(fs))
        throw EInOutError(EInOutError::AccessDenied);
}

void refuseSystemFiles(int fd)
{
    struct statfs fs {};
    if (::fstatfs(fd, &fs) != 0 || systemFileSystem(fs))
        throw EInOutError(EInOutError::AccessDenied);
}

int openToRead(const QByteArray& path)
{
    // Only a file of data is read: a pipe would wait for a writer, a device
    // such as the system's endless zeros would never end, a socket cannot
    // be read, and the kernel's own files are no data. Nothing at the path
    // is opened before it is known to be such a file.
    struct stat s {};
    if (::stat(path.constData(), &s) != 0)
        throw EInOutError(errno == ENOENT || errno == ENOTDIR ? EInOutError::FileNotFound : EInOutError::AccessDenied);
    if (!S_ISREG(s.st_mode))
        throw EInOutError(EInOutError::AccessDenied);
    refuseSystemFiles(path);
    // Opened without waiting, and checked again once open, should something
    // else have come to its place meanwhile.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw EInOutError(errno == ENOENT ? EInOutError::FileNotFound : EInOutError::AccessDenied);
    try {
        if (::fstat(fd, &s) != 0 || !S_ISREG(s.st_mode))
            throw EInOutError(EInOutError::AccessDenied);
        refuseSystemFiles(fd);
    } catch (...) {
        ::close(fd);
        throw;
    }
    return fd;
}

} // namespace acad

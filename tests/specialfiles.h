#pragma once

#include <QFile>
#include <QString>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

// Special files of a test's own, made in its temporary folder, never the system's: a writer
// that replaced its target would destroy /dev/null itself, and a test that used the system's
// /dev/full would pass or fail with whatever stands there.
namespace SpecialFiles {

// The kernel's memory devices, by minor number: reading /dev/zero never ends, writing to
// /dev/full always fails.
enum class Device { Null = 3, Zero = 5, Full = 7 };

// A character device node like the system's (mknod needs root, which CI has).
inline bool makeDevice(const QString &path, Device device)
{
    return ::mknod(
               QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, unsigned(device)))
        == 0;
}

inline bool makePipe(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// A Unix socket's file, which stays when the socket is closed.
inline bool makeSocket(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address {};
    if (size_t(name.size()) >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = socket >= 0
        && ::bind(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    if (socket >= 0)
        ::close(socket);
    return bound;
}

// "pipe", "device" (one like /dev/null) or "socket".
inline bool make(const QString &path, const QString &kind)
{
    if (kind == QLatin1String("pipe"))
        return makePipe(path);
    if (kind == QLatin1String("socket"))
        return makeSocket(path);
    return makeDevice(path, Device::Null);
}

} // namespace SpecialFiles

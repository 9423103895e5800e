/*
 * Opens with O_NONBLOCK and then looks at what was opened, so the type check runs on the
 * descriptor itself and not on a path that could change in between. Failures come back as an fd of
 * -1 with a message.
 */
#include "Platform/Core/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Platform {
namespace {

constexpr const char* kNotRegular = "it is not a regular file";

OpenedFile Refused(std::string error) { return OpenedFile{-1, std::move(error)}; }

}  // namespace

OpenedFile OpenRegularFile(const std::filesystem::path& path, int flags, unsigned mode) {
    int fd = -1;
    do {
        fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, static_cast<mode_t>(mode));
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        // Copied first, since later calls may overwrite errno.
        const int error = errno;
        // A FIFO without a reader refuses a non-blocking writer; a folder refuses writing.
        if (error == ENXIO || error == EISDIR) return Refused(kNotRegular);
        return Refused(std::strerror(error));
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return Refused(std::strerror(error));
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return Refused(kNotRegular);
    }
    // A caller that asked for O_NONBLOCK itself keeps it; for others the flag served only the
    // open.
    if ((flags & O_NONBLOCK) == 0) {
        const int status = ::fcntl(fd, F_GETFL);
        if (status >= 0) ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
    }
    return OpenedFile{fd, {}};
}

}  // namespace Platform

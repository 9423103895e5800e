#include "Platform/Storage/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "Platform/Core/Log.h"

namespace Platform::Storage {

std::unique_ptr<InstanceLock> InstanceLock::TryAcquire(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const auto file = folder / FileName;
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Warning("Could not create the lock file '" + file.string() + "' (" + std::strerror(errno) +
                     "); a second instance on this data folder would not be noticed");
        return std::unique_ptr<InstanceLock>(new InstanceLock(-1));
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return nullptr;
        Log::Warning("Could not lock '" + file.string() + "' (" + std::strerror(error) +
                     "); a second instance on this data folder would not be noticed");
        return std::unique_ptr<InstanceLock>(new InstanceLock(-1));
    }
    return std::unique_ptr<InstanceLock>(new InstanceLock(fd));
}

InstanceLock::~InstanceLock() {
    if (_fd >= 0) ::close(_fd);
}

}  // namespace Platform::Storage

#include "Platform/Storage/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/RegularFile.h"
#include "Platform/Storage/SetAside.h"

namespace Platform::Storage {
namespace {

// Something in the lock file's place that is not a file (a dangling link included).
bool IsSomethingElse(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) return false;
    return !std::filesystem::is_regular_file(std::filesystem::status(file, ec));
}

}  // namespace

std::unique_ptr<InstanceLock> InstanceLock::TryAcquire(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const auto file = folder / FileName;
    auto opened = OpenRegularFile(file, O_RDWR | O_CREAT);
    if (!opened && IsSomethingElse(file)) {
        // A folder, a pipe, a device: moved out of the way, not deleted, and a lock file made
        // in its place. A lock file that only cannot be opened now (no permission, no file
        // handle left) may be the one another instance holds: it is never moved.
        // Tried again either way: a game starting at the same moment may have moved it first.
        if (auto aside = SetAside(file))
            Log::Warning("The lock file '" + file.string() + "' could not be opened (" + opened.error +
                         "); it is kept as '" + aside->string() + "' and a new one is made");
        opened = OpenRegularFile(file, O_RDWR | O_CREAT);
    }
    if (!opened)
        throw IOException("Could not take the lock file '" + file.string() + "' (" + opened.error + ")");
    while (::flock(opened.fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        const int error = errno;
        ::close(opened.fd);
        if (error == EWOULDBLOCK) return nullptr;
        throw IOException("Could not lock '" + file.string() + "' (" + std::strerror(error) + ")");
    }
    return std::unique_ptr<InstanceLock>(new InstanceLock(opened.fd));
}

InstanceLock::~InstanceLock() {
    if (_fd >= 0) ::close(_fd);
}

}  // namespace Platform::Storage

#pragma once
// One running game per data folder: two processes saving the same files would undo each
// other's writes. The lock is an advisory lock on a file in the folder, held for the life of
// the object; the system releases it when the process dies, so a killed game never leaves a
// stale lock behind.
#include <filesystem>
#include <memory>

namespace Platform::Storage {

class InstanceLock {
public:
    static constexpr const char* FileName = "tessaline.lock";

    // The folder's lock; none when another instance holds it (or the lock file cannot be
    // made: then a warning is logged and the game runs unguarded rather than not at all).
    static std::unique_ptr<InstanceLock> TryAcquire(const std::filesystem::path& folder);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

private:
    explicit InstanceLock(int fd) : _fd(fd) {}
    int _fd;
};

}  // namespace Platform::Storage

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

    // The folder's lock; none when another instance holds it. Something that is not a file in
    // its place (a folder, a pipe, a device) is set aside with a warning and a new one is made.
    // Raises Platform::IOException when the lock cannot be taken otherwise (a lock file this
    // process may not open, no file handle left): the game never runs unguarded.
    static std::unique_ptr<InstanceLock> TryAcquire(const std::filesystem::path& folder);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

private:
    explicit InstanceLock(int fd) : _fd(fd) {}
    int _fd;
};

}  // namespace Platform::Storage

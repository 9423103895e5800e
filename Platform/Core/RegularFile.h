#pragma once
// Opening a file of the data folder. A FIFO in a file's place would block the open (or the
// first read) until some other process came along, and a folder or a device is not the file
// either: only a regular file is ever opened, and the open never waits.
#include <filesystem>
#include <string>

namespace Platform {

struct OpenedFile {
    int fd = -1;        // -1 when refused
    std::string error;  // why, for a message ("it is not a regular file", the system's reason)
    explicit operator bool() const { return fd >= 0; }
};

// open(2) with `flags` (O_CREAT and `mode` included), non-blocking while it opens and blocking
// again after, close-on-exec. Anything but a regular file is refused and closed again.
OpenedFile OpenRegularFile(const std::filesystem::path& path, int flags, unsigned mode = 0644);

}  // namespace Platform

/*
 * Deletes temporary files beside a target file when the process id in their name belongs to no
 * running process.
 */
#include "Platform/Storage/TemporaryFiles.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

#include "Platform/Storage/Files.h"

namespace Platform::Storage {
namespace {

bool WriterIsGone(const std::string& name, std::size_t prefixLength) {
    std::size_t end = prefixLength;
    while (end < name.size() && name[end] >= '0' && name[end] <= '9') ++end;
    // Nine digits at most keep the number below 2^31, so neither the conversion nor the cast can
    // overflow.
    if (end == prefixLength || end - prefixLength > 9) return true;  // not a name this process writes
    const auto pid = static_cast<pid_t>(std::stol(name.substr(prefixLength, end - prefixLength)));
    if (pid == ::getpid()) return false;
    // Signal 0 delivers nothing and only tests for the process. Any error but ESRCH, such as a
    // lack of permission, leaves the file in place.
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

}  // namespace

void RemoveAbandonedTemporaryFiles(const std::filesystem::path& file) {
    const auto folder = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
    const auto prefix = TemporaryFilePrefix(file);
    std::error_code ec;
    // Collected first and removed after the walk, so the folder does not change under the
    // iterator.
    std::vector<std::filesystem::path> abandoned;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const auto name = it->path().filename().string();
        if (name.rfind(prefix, 0) == 0 && WriterIsGone(name, prefix.size())) abandoned.push_back(it->path());
    }
    for (const auto& path : abandoned) std::filesystem::remove(path, ec);
}

}  // namespace Platform::Storage

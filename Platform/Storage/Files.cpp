/*
 * Replaces files as a whole and reads them back, optionally up to a size limit. A write goes to a
 * temporary file beside the target, is flushed to disk and then renamed over it, so a reader finds
 * either the old content or the new. The readers share ReadAll and differ in the limit they pass
 * and in how much they tell about a failure.
 */
#include "Platform/Storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <cerrno>
#include <cstring>

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/RegularFile.h"

namespace Platform::Storage {
namespace {

std::string ErrnoText(int error) { return std::strerror(error); }

[[noreturn]] void Fail(const std::filesystem::path& path, const std::string& what, int error) {
    throw IOException("Could not write '" + path.string() + "': " + what + " (" + ErrnoText(error) + ")");
}

// One write call may take only part of the data, so it continues from where the last one stopped;
// a call interrupted by a signal is repeated. On false, errno still holds the reason.
bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Makes the rename itself durable: without it a power cut can bring back the old name.
void SyncFolder(const std::filesystem::path& folder) {
    // A bare file name has no parent folder, which means the current one. Failing to open the
    // folder is not reported, as the new file is already in place by then.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Stays in the target's folder because rename cannot cross file systems. Process id and counter
// keep concurrent writers apart: save.json becomes, say, save.json.tmp-4242-0. TemporaryFilePrefix
// must match the text used here.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& path) {
    static std::atomic<unsigned> counter{0};
    return std::filesystem::path(path).concat(".tmp-" + std::to_string(::getpid()) + "-" +
                                              std::to_string(counter.fetch_add(1)));
}

// One read of the file's size, not a character at a time. Regular files only: opening a
// pipe must not wait for a writer. One larger than `maxBytes` is refused by its size, before
// anything is read (and if it grows past that while being read).
DataFileRead ReadAll(const std::filesystem::path& path, std::size_t maxBytes) {
    using Outcome = DataFileRead::Outcome;
    auto refused = [](Outcome outcome, std::string problem) {
        DataFileRead read;
        read.outcome = outcome;
        read.problem = std::move(problem);
        return read;
    };
    const auto file = OpenRegularFile(path, O_RDONLY);
    if (!file) {
        std::error_code ec;
        // Looks at the link itself, so a link whose target is gone counts as Unreadable, not
        // Missing.
        const bool missing = !std::filesystem::exists(std::filesystem::symlink_status(path, ec));
        return refused(missing ? Outcome::Missing : Outcome::Unreadable, file.error);
    }
    const int fd = file.fd;
    // The problem text is built before this closes the descriptor, which could change errno.
    auto fail = [&](Outcome outcome, std::string problem) {
        ::close(fd);
        return refused(outcome, std::move(problem));
    };
    auto tooLarge = [&] { return fail(Outcome::TooLarge, "it is larger than " + std::to_string(maxBytes) + " bytes"); };
    struct stat info {};
    if (::fstat(fd, &info) != 0) return fail(Outcome::Unreadable, ErrnoText(errno));
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes) return tooLarge();
    std::string content(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t filled = 0;
    // Reads until the end of the file, not just up to the size from fstat, as the file may have
    // changed since. With 100 bytes and a limit of 1000, the buffer grows to 1000 once full, the
    // next read answers 0, and the text is cut back to 100.
    for (;;) {
        if (filled == content.size()) {
            if (filled >= maxBytes) {
                // Grown since the stat: one byte more tells whether it is past the limit.
                char extra = 0;
                ssize_t more = 0;
                do more = ::read(fd, &extra, 1);
                while (more < 0 && errno == EINTR);
                if (more > 0) return tooLarge();
                break;
            }
            content.resize(std::min(maxBytes, content.size() + 4096));
        }
        const ssize_t got = ::read(fd, content.data() + filled, content.size() - filled);
        if (got < 0) {
            if (errno == EINTR) continue;
            return fail(Outcome::Unreadable, ErrnoText(errno));
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    ::close(fd);
    content.resize(filled);
    DataFileRead read;
    read.outcome = Outcome::Read;
    read.text = std::move(content);
    return read;
}

std::optional<std::string> ReadUnbounded(const std::filesystem::path& path) {
    auto read = ReadAll(path, std::numeric_limits<std::size_t>::max());
    if (!read) return std::nullopt;
    return std::move(read.text);
}

}  // namespace

std::string TemporaryFilePrefix(const std::filesystem::path& path) {
    return path.filename().string() + ".tmp-";
}

// The order matters: data is flushed before the rename, and the folder after it. A link at the
// path is itself replaced, not its target, and the new file does not take over the old one's
// permissions.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    if (path.empty() || !path.has_filename()) throw IOException("Could not write a file: the path has no file name");
    const auto folder = path.parent_path();
    std::error_code ec;
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, ec);
        if (ec) throw IOException("Could not write '" + path.string() + "': cannot create its folder (" + ec.message() + ")");
    }

    const auto temporary = TemporaryPathFor(path);
    // O_EXCL refuses a name that already exists, so a leftover or another writer's file is not
    // overwritten.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) Fail(path, "cannot create a temporary file", errno);

    // Takes the error number by value, since close and unlink may change errno before the message
    // is made.
    auto abandon = [&](const std::string& what, int error) {
        ::close(fd);
        ::unlink(temporary.c_str());
        Fail(path, what, error);
    };
    if (!WriteAll(fd, bytes.data(), bytes.size())) abandon("write failed", errno);
    // Without this, a power cut soon after the rename could leave the new name on a file whose
    // data never reached the disk.
    if (::fsync(fd) != 0) abandon("flush to disk failed", errno);
    // Does not go through abandon, which would close the descriptor a second time.
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        Fail(path, "close failed", error);
    }
    // Replaces an existing target in one step; until it succeeds, the old file is untouched.
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        Fail(path, "rename failed", error);
    }
    SyncFolder(folder);
}

void WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    WriteFileAtomically(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// Nothing is answered for a missing and for an unreadable file alike; ReadDataFile tells them
// apart.
std::optional<std::string> ReadFile(const std::filesystem::path& path) { return ReadUnbounded(path); }

DataFileRead ReadDataFile(const std::filesystem::path& path, std::size_t maxBytes) { return ReadAll(path, maxBytes); }

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path) {
    auto content = ReadUnbounded(path);
    if (!content) return std::nullopt;
    return std::vector<std::uint8_t>(content->begin(), content->end());
}

}  // namespace Platform::Storage

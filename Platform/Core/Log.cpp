#include "Platform/Core/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

#include "Platform/Core/ExceptionText.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/RegularFile.h"
#include "Platform/Core/Shutdown.h"

namespace Platform {
namespace {

struct LogState {
    std::mutex mutex;
    std::FILE* file = nullptr;
    bool stderrEnabled = true;
    std::uint64_t nextId = 1;
    std::map<std::uint64_t, Log::Listener> listeners;
};

// Never destroyed: threads still log while the exit handlers run.
LogState& State() {
    static LogState* state = new LogState();
    return *state;
}

bool IsCancellation(const std::exception& error) {
    if (dynamic_cast<const OperationCanceledException*>(&error)) return true;
    const auto* aggregate = dynamic_cast<const AggregateException*>(&error);
    if (!aggregate || aggregate->InnerExceptions().empty()) return false;
    for (const auto& inner : aggregate->InnerExceptions()) {
        try {
            if (!inner) return false;
            std::rethrow_exception(inner);
        } catch (const std::exception& e) {
            if (!IsCancellation(e)) return false;
        } catch (...) {
            return false;
        }
    }
    return true;
}

}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Message: return "message";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Exception: return "exception";
    }
    return "message";
}

void Log::Write(LogLevel level, std::string_view text) {
    std::vector<Listener> listeners;
    {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        const char* tag = level == LogLevel::Message ? "" : level == LogLevel::Warning ? "warning: " : "error: ";
        if (s.stderrEnabled) {
            std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(text.size()), text.data());
        }
        if (s.file) {
            std::fprintf(s.file, "%s%.*s\n", tag, static_cast<int>(text.size()), text.data());
            std::fflush(s.file);
        }
        listeners.reserve(s.listeners.size());
        for (auto& [id, l] : s.listeners) listeners.push_back(l);
    }
    // Outside the lock: a listener may log again. The log never fails its caller, so a
    // listener's failure is reported on stderr only (logging it would recurse).
    for (auto& l : listeners) {
        try {
            l(level, text);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "error: a log listener failed: %s\n", e.what());
        } catch (...) {
            std::fprintf(stderr, "error: a log listener failed\n");
        }
    }
}

void Log::Message(std::string_view text) { Write(LogLevel::Message, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Exception(const std::exception& error) {
    // The end of the run cancels whatever still waits (a start-up step, a sink, a request):
    // that is how a short run ends, not a failure.
    if (Shutdown::HasRun() && IsCancellation(error)) {
        Write(LogLevel::Message, "Ended with the run: " + DescribeWithType(error));
        return;
    }
    Write(LogLevel::Exception, DescribeWithType(error));
}

void Log::Exception(const std::exception_ptr& error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Exception(e);
    } catch (...) {
        Write(LogLevel::Exception, "unknown exception");
    }
}

void Log::SetFile(const std::string& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    if (path.empty()) return;
    auto opened = OpenRegularFile(path, O_WRONLY | O_APPEND | O_CREAT);
    if (opened) {
        s.file = ::fdopen(opened.fd, "a");
        if (!s.file) {
            opened.error = std::strerror(errno);
            ::close(opened.fd);
        }
    }
    // Said on stderr only: the file is what failed.
    if (!s.file)
        std::fprintf(stderr, "warning: cannot open the log file '%s' (%s); the log goes to standard error only\n",
                     path.c_str(), opened.error.c_str());
}

void Log::SetStderrEnabled(bool enabled) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.stderrEnabled = enabled;
}

std::uint64_t Log::AddListener(Listener listener) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    auto id = s.nextId++;
    s.listeners.emplace(id, std::move(listener));
    return id;
}

void Log::RemoveListener(std::uint64_t id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.listeners.erase(id);
}

}  // namespace Platform

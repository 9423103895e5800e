/*
 * Registers a log listener on construction and removes it on destruction, collecting lines in
 * between. The listener and the queries take the same mutex, so a line may arrive from another
 * thread while a test is looking.
 */
#pragma once
// Records every log line while alive, so a test can check what was (or was not) logged.
#include <mutex>
#include <string>
#include <vector>

#include "Platform/Core/Log.h"

namespace TestSupport {

class LogCapture {
public:
    struct Line {
        Platform::LogLevel level;
        std::string text;
    };

    LogCapture() {
        _id = Platform::Log::AddListener([this](Platform::LogLevel level, std::string_view text) {
            std::lock_guard lock(_mutex);
            // The text is copied because a string_view does not own what it points to.
            _lines.push_back(Line{level, std::string(text)});
        });
    }
    ~LogCapture() { Platform::Log::RemoveListener(_id); }
    // The listener holds `this`, so a copy would receive no lines, yet its destructor would remove
    // the original's listener.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Returns a copy, so the caller can walk it while logging goes on.
    std::vector<Line> Lines() const {
        std::lock_guard lock(_mutex);
        return _lines;
    }
    bool Contains(const std::string& fragment) const {
        std::lock_guard lock(_mutex);
        for (auto& l : _lines)
            if (l.text.find(fragment) != std::string::npos) return true;
        return false;
    }
    bool Contains(Platform::LogLevel level, const std::string& fragment) const {
        std::lock_guard lock(_mutex);
        for (auto& l : _lines)
            if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
        return false;
    }
    std::size_t Count(Platform::LogLevel level) const {
        std::lock_guard lock(_mutex);
        std::size_t n = 0;
        for (auto& l : _lines) n += l.level == level;
        return n;
    }
    void Clear() {
        std::lock_guard lock(_mutex);
        _lines.clear();
    }

private:
    mutable std::mutex _mutex;
    std::vector<Line> _lines;
    std::uint64_t _id = 0;
};

}  // namespace TestSupport

/*
 * Takes events under one mutex, keeps a bounded list in memory and turns each into a JSON line
 * that a background thread appends to a file. The writer takes one line at a time and releases the
 * mutex for the disk write, so callers of Record don't wait on it. Stop lets the writer empty its
 * queue before joining it, so lines already queued still get their write attempt.
 */
#include "Platform/Analytics/AnalyticsRecorder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>

#include "Platform/Core/Log.h"
#include "Platform/Core/RegularFile.h"
#include "Platform/Core/Time.h"
#include "Platform/Storage/DataFolder.h"

namespace Platform::Analytics {

namespace {

// Cuts the clock to whole milliseconds, then splits it into a UTC date and the time since
// midnight. Padding keeps the width fixed: 7 h 8 min 9 s 45 ms ends up as "T07:08:09.045Z".
std::string UtcText() {
    using namespace std::chrono;
    auto now = floor<milliseconds>(Time::UtcNow());
    auto day = floor<days>(now);
    year_month_day date{day};
    hh_mm_ss clock{now - day};
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()), static_cast<int>(clock.subseconds().count()));
    return buffer;
}

// Empty when written; the reason otherwise. A FIFO or a folder in the file's place is refused
// at once rather than waited on.
std::string Append(const std::filesystem::path& path, const std::string& text) {
    auto file = OpenRegularFile(path, O_WRONLY | O_APPEND | O_CREAT);
    if (!file) return file.error;
    std::string error;
    const char* data = text.data();
    std::size_t left = text.size();
    // write may take fewer bytes than asked: if 60 of 100 go out, the next call starts at byte 60
    // with 40 left.
    while (left > 0) {
        const ssize_t written = ::write(file.fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            error = std::strerror(errno);
            break;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    if (::close(file.fd) != 0 && error.empty()) error = std::strerror(errno);
    return error;
}

}  // namespace

AnalyticsRecorder& AnalyticsRecorder::Instance() {
    static AnalyticsRecorder recorder;
    return recorder;
}

// The thread starts here, so _writer has to stay declared after the mutex, queue and flags that
// RunWriter uses; otherwise it could touch members not yet built.
AnalyticsRecorder::AnalyticsRecorder() : _writer([this] { RunWriter(); }) {
    _shutdown = Shutdown::Add(Shutdown::Stage::Writers, [this] { Stop(); });
}

AnalyticsRecorder::~AnalyticsRecorder() {
    _shutdown.Disconnect();
    Stop();
}

void AnalyticsRecorder::Stop() {
    {
        std::lock_guard lock(_mutex);
        _stop = true;
    }
    _wake.notify_all();
    // The mutex must be free here, since the writer needs it to finish. A second Stop finds
    // nothing to join, and the id check keeps the writer from joining itself.
    if (_writer.joinable() && _writer.get_id() != std::this_thread::get_id()) _writer.join();
}

void AnalyticsRecorder::Record(RecordedEvent event) {
    std::lock_guard lock(_mutex);
    // Once stopped, the writer is gone: the event is kept in memory only.
    if (_fileOutput && !_stop) {
        nlohmann::ordered_json line;
        line["sink"] = event.Sink;
        line["name"] = event.Name;
        auto parameters = nlohmann::ordered_json::object();
        // Masking needs the whole text to equal a registered value and changes only the JSON copy;
        // memory keeps the original. A repeated name keeps its last value in the file, while
        // memory holds both.
        for (const auto& [name, value] : event.Parameters) {
            if (auto* text = std::get_if<std::string>(&value))
                parameters[name] = _secrets.contains(*text) ? std::string("[secret]") : *text;
            else if (auto* integer = std::get_if<std::int64_t>(&value))
                parameters[name] = *integer;
            else
                parameters[name] = std::get<double>(value);
        }
        line["parameters"] = std::move(parameters);
        line["time"] = UtcText();
        // The path is fixed now, not when the writer gets to it. Invalid UTF-8 is replaced in the
        // dump, where the default handler would throw.
        _lines.emplace_back(Storage::DataFolder::Path() / FileName,
                            line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
        _wake.notify_one();
    }
    _events.push_back(std::move(event));
    if (_events.size() > MemoryLimit)
        _events.pop_front();
}

std::vector<RecordedEvent> AnalyticsRecorder::Events() const {
    std::lock_guard lock(_mutex);
    return {_events.begin(), _events.end()};
}

// Filters the copy made by Events, which locks _mutex itself; holding that non-recursive mutex
// here would deadlock.
std::vector<RecordedEvent> AnalyticsRecorder::EventsOf(const std::string& sink) const {
    std::vector<RecordedEvent> result;
    for (auto& event : Events())
        if (event.Sink == sink)
            result.push_back(event);
    return result;
}

void AnalyticsRecorder::Clear() {
    std::lock_guard lock(_mutex);
    _events.clear();
}

void AnalyticsRecorder::SetFileOutput(bool enabled) {
    std::lock_guard lock(_mutex);
    _fileOutput = enabled;
}

void AnalyticsRecorder::AddSecret(const std::string& value) {
    std::lock_guard lock(_mutex);
    if (!value.empty())
        _secrets.insert(value);
}

void AnalyticsRecorder::Flush() {
    std::unique_lock lock(_mutex);
    // _writing covers the line already taken off the queue but not yet appended; an empty queue
    // alone would end the wait too early.
    _written.wait(lock, [this] { return _lines.empty() && !_writing; });
}

void AnalyticsRecorder::RunWriter() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stop || !_lines.empty(); });
        if (_lines.empty() && _stop)
            return;
        auto [path, text] = std::move(_lines.front());
        _lines.pop_front();
        _writing = true;
        lock.unlock();
        const auto error = Append(path, text);
        // Said once while the file keeps failing, not once a line.
        if (!error.empty() && !_failing)
            Log::Warning("Analytics events could not be appended to " + path.string() + " (" + error +
                         "); they are kept in memory only");
        // A success re-arms the warning: fail, fail, success, fail logs twice.
        _failing = !error.empty();
        lock.lock();
        _writing = false;
        if (_lines.empty())
            _written.notify_all();
    }
}

}  // namespace Platform::Analytics

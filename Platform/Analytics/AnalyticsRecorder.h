#pragma once
// Where the analytics stand-ins put what a real SDK would have sent. Every event is kept in
// memory (the latest MemoryLimit) and, unless file output is off, appended as one JSON object
// per line to analytics.jsonl in the data folder by a writer thread, so the main thread never
// waits for the disk. A value registered as a secret is written to the file as "[secret]".
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

#include "Platform/Core/Shutdown.h"

namespace Platform::Analytics {

using RecordedValue = std::variant<std::int64_t, double, std::string>;
using RecordedParameters = std::vector<std::pair<std::string, RecordedValue>>;

struct RecordedEvent {
    std::string Sink;  // "cloud_analytics", "social", "attribution"
    std::string Name;
    RecordedParameters Parameters;
};

class AnalyticsRecorder {
public:
    static constexpr const char* FileName = "analytics.jsonl";
    static constexpr std::size_t MemoryLimit = 1000;

    static AnalyticsRecorder& Instance();

    void Record(RecordedEvent event);
    std::vector<RecordedEvent> Events() const;
    std::vector<RecordedEvent> EventsOf(const std::string& sink) const;
    void Clear();

    // On by default; tests turn it off and read Events().
    void SetFileOutput(bool enabled);
    void AddSecret(const std::string& value);
    // Blocks until every line handed to the writer is in the file (or given up on).
    void Flush();
    // Writes what it was handed and ends the writer; later events stay in memory. The end of
    // the run calls it.
    void Stop();

    ~AnalyticsRecorder();

private:
    AnalyticsRecorder();
    void RunWriter();

    mutable std::mutex _mutex;
    std::deque<RecordedEvent> _events;
    std::set<std::string> _secrets;
    bool _fileOutput = true;
    std::condition_variable _wake;
    std::condition_variable _written;
    std::deque<std::pair<std::filesystem::path, std::string>> _lines;
    bool _writing = false;
    bool _stop = false;
    bool _failing = false;  // writer thread only
    std::thread _writer;
    Connection _shutdown;
};

}  // namespace Platform::Analytics

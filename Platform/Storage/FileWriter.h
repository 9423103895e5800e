#pragma once
// Writes whole files atomically (WriteFileAtomically) on one writer thread, so the thread that
// asks never waits for the disk. The text is made on the writer thread just before the write,
// so it is the latest state and asks that arrive while one is waiting join it. Files are
// written in the order first asked for. Flush waits until everything asked so far is on disk.
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>
#include <cstdint>
#include <string>
#include <thread>

namespace Platform::Storage {

class FileWriter {
public:
    // Told on the writer thread whether the file was written (a failure is logged first).
    using Done = std::function<void(bool written)>;
    // Answers the file's text, on the writer thread.
    using Produce = std::function<std::string()>;

    // The process's writer. What it holds when the process ends is lost: flush before.
    static FileWriter& Instance();

    FileWriter() = default;
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    void Write(std::filesystem::path path, Produce produce, Done done = {});
    // Waits until every write asked for before the call has finished. Thread-safe.
    void Flush();

private:
    struct Job {
        std::filesystem::path path;
        Produce produce;
        std::vector<Done> done;
        std::uint64_t first = 0;  // the earliest ask this job answers
    };

    void Run();
    bool WrittenUpTo(std::uint64_t ask) const;

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Job> _jobs;
    std::uint64_t _asked = 0;
    std::optional<std::uint64_t> _writing;  // the first ask of the job being written
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace Platform::Storage

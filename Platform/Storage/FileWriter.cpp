/*
 * Queues file writes for one background thread, started by the first Write. Every ask gets a
 * rising number, and Flush uses these numbers to tell which jobs it must wait for. Writer and
 * flushers share one condition variable, hence the notify_all calls.
 */
#include "Platform/Storage/FileWriter.h"

#include <algorithm>
#include <exception>

#include "Platform/Core/Log.h"
#include "Platform/Storage/Files.h"

namespace Platform::Storage {

FileWriter& FileWriter::Instance() {
    // Never destroyed: stores flush into it from their own destructors at exit.
    static FileWriter* writer = new FileWriter();
    return *writer;
}

FileWriter::~FileWriter() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    if (_thread.joinable()) _thread.join();
}

void FileWriter::Write(std::filesystem::path path, Produce produce, Done done) {
    {
        std::lock_guard lock(_mutex);
        ++_asked;
        // Only waiting jobs are searched. A job being written has left the queue, so a new ask for
        // its path queues another write.
        auto waiting = std::find_if(_jobs.begin(), _jobs.end(), [&](const Job& job) { return job.path == path; });
        if (waiting != _jobs.end()) {
            // The waiting write will take the latest state; both askers hear of it.
            waiting->produce = std::move(produce);
            if (done) waiting->done.push_back(std::move(done));
        } else {
            Job job{std::move(path), std::move(produce), {}, _asked};
            if (done) job.done.push_back(std::move(done));
            _jobs.push_back(std::move(job));
        }
        if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
    }
    _changed.notify_all();
}

// A joined job keeps its earliest number. After asks 1 for A, 2 for B and 3 for A, the job for A
// holds 1, so a flush up to 1 waits for it.
bool FileWriter::WrittenUpTo(std::uint64_t ask) const {
    if (_writing && *_writing <= ask) return false;
    return std::none_of(_jobs.begin(), _jobs.end(), [&](const Job& job) { return job.first <= ask; });
}

// Must not be called from a produce or done callback: the job running it counts as unfinished
// until the callback returns, so the wait would never end.
void FileWriter::Flush() {
    std::unique_lock lock(_mutex);
    const auto target = _asked;
    _changed.wait(lock, [&] { return WrittenUpTo(target); });
}

void FileWriter::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _changed.wait(lock, [&] { return _stopping || !_jobs.empty(); });
        if (_jobs.empty()) return;  // stopping, and everything is written
        Job job = std::move(_jobs.front());
        _jobs.pop_front();
        _writing = job.first;
        // Unlocked during the disk work, so Write does not block and callbacks may call it.
        lock.unlock();
        bool written = true;
        try {
            WriteFileAtomically(job.path, job.produce());
        } catch (const std::exception& error) {
            Log::Error(error.what());
            written = false;
        }
        for (auto& done : job.done) done(written);
        lock.lock();
        _writing.reset();
        _changed.notify_all();
    }
}

}  // namespace Platform::Storage

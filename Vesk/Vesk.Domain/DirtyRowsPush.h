#pragma once
// The one shape of every push of dirty rows: read the rows, collect what to send, write it, and
// only once the cloud has acknowledged the write clear the flag of each sent row that still holds
// the token it was read with, in one local transaction. A failed, cut or killed write leaves the
// rows dirty, so nothing needs restoring: they go with the next push. A row changed while the
// write was on its way keeps its flag, and its newer value goes next time.
//
// The local read runs before the first wait, so a caller that does not await finds it done.
#include <cstdint>
#include <exception>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Core/Logging/VLog.h"

namespace Korvashane::Vesk::Domain {

enum class PushOutcome {
    NothingToPush,
    Pushed,
    Failed,
};

template <typename Row, typename Record>
struct DirtyRowsPushSteps {
    // The rows that may be sent: the dirty rows of the user (others are left out by `collect`).
    std::function<std::vector<Row>()> readRows;
    // The record to send for a row, or none when the row is not sent.
    std::function<std::optional<Record>(const Row&)> collect;
    // Writes the collected records, in the order of their rows. It may read the cloud and merge
    // (in one cloud transaction where a read decides the write); it throws when the cloud has not
    // acknowledged the write.
    std::function<Platform::Async::Task<>(std::vector<Record>)> write;
    // After the acknowledgement: clears, in one local transaction, the flag of each row that still
    // holds the token (or key and version) it was read with.
    std::function<void(const std::vector<Row>&)> clearSentFlags;
    // Logged (as a message) when nothing is collected.
    std::string nothingToPushMessage;
    // Logs a failure of the read, the write or the clearing.
    std::function<void(std::exception_ptr)> logFailure;
    // Rows read but not collected whose flag is cleared all the same, with the sent rows and on
    // the same terms, once the write is acknowledged (a dirty row whose token fails is nobody's
    // change to send). Unset: none.
    std::function<bool(const Row&)> clearedWithTheSent = nullptr;
};

template <typename Row, typename Record>
Platform::Async::Task<PushOutcome> RunDirtyRowsPush(DirtyRowsPushSteps<Row, Record> steps) {
    std::exception_ptr failure;
    try {
        std::vector<Row> sent;
        std::vector<Row> clearedToo;
        std::vector<Record> records;
        for (auto& row : steps.readRows()) {
            if (auto record = steps.collect(row)) {
                records.push_back(std::move(*record));
                sent.push_back(std::move(row));
            } else if (steps.clearedWithTheSent && steps.clearedWithTheSent(row)) {
                clearedToo.push_back(std::move(row));
            }
        }
        if (records.empty()) {
            if (!steps.nothingToPushMessage.empty())
                Core::VLog::LogMessage(steps.nothingToPushMessage);
            co_return PushOutcome::NothingToPush;
        }
        co_await steps.write(std::move(records));
        sent.insert(sent.end(), std::make_move_iterator(clearedToo.begin()), std::make_move_iterator(clearedToo.end()));
        steps.clearSentFlags(sent);
        co_return PushOutcome::Pushed;
    } catch (...) {
        failure = std::current_exception();
    }
    if (steps.logFailure)
        steps.logFailure(failure);
    co_return PushOutcome::Failed;
}

// The same push, answered as the pushes that report a number do: 0 when it sent its rows or
// found nothing to send, -1 after its logged failure.
template <typename Row, typename Record>
Platform::Async::Task<std::int32_t> RunDirtyRowsPushAnswering(DirtyRowsPushSteps<Row, Record> steps) {
    auto outcome = co_await RunDirtyRowsPush(std::move(steps));
    co_return outcome == PushOutcome::Failed ? -1 : 0;
}

}  // namespace Korvashane::Vesk::Domain

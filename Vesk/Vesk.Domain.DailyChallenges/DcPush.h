#pragma once
// The one shape of the daily-challenge pushes: collect the rows to send, clear the table's
// dirty flags, then write to the cloud. The local steps run before the first wait, so a
// caller that does not await finds them done. Before the write a push may read the cloud and
// leave out or merge what would lower a value that only grows there. When anything fails,
// the rows that were to be sent get back the dirty flags this push cleared (each only while
// unchanged since), so they go with the next push; a row that was clean stays clean. The
// failure is logged and answered as -1.
#include <fmt/format.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Logging/VLog.h"

namespace Korvashane::Vesk::Domain::DailyChallenges {

template <typename Row, typename Record>
struct DcPushSteps {
    std::function<std::vector<Row>()> readRows;
    // The record to send for a row, or none when the row is not sent.
    std::function<std::optional<Record>(const Row&)> collect;
    std::function<void()> clearDirtyFlags;
    // After the flags are cleared: for each collected record, in order, what to write, or none
    // to leave it out. Unset: everything collected is written as it is.
    std::function<Platform::Async::Task<std::vector<std::optional<Record>>>(std::vector<Record>)> prepare;
    std::function<Platform::Async::Task<>(const std::vector<Record>&)> write;
    std::function<void(const std::vector<Row>&)> restoreDirtyFlags;
    std::string nothingToPushMessage;
    std::string errorFormat;
};

template <typename Row, typename Record>
Platform::Async::Task<std::int32_t> RunDcPush(DcPushSteps<Row, Record> steps) {
    std::vector<Row> sent;
    std::exception_ptr failure;
    try {
        std::vector<Record> records;
        for (const auto& row : steps.readRows()) {
            if (auto record = steps.collect(row)) {
                records.push_back(std::move(*record));
                sent.push_back(row);
            }
        }
        if (records.empty()) {
            Core::VLog::LogMessage(steps.nothingToPushMessage);
            co_return 0;
        }
        steps.clearDirtyFlags();
        if (steps.prepare) {
            auto prepared = co_await steps.prepare(records);
            if (prepared.size() != records.size())
                throw Platform::InvalidOperationException("A push must prepare one record per collected row");
            std::vector<Row> kept;
            records.clear();
            for (std::size_t i = 0; i < prepared.size(); ++i) {
                if (!prepared[i])
                    continue;
                kept.push_back(sent[i]);
                records.push_back(std::move(*prepared[i]));
            }
            sent = std::move(kept);
        }
        if (!records.empty())
            co_await steps.write(records);
        co_return 0;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!sent.empty()) {
        try {
            steps.restoreDirtyFlags(sent);
        } catch (...) {
            Core::VLog::LogError(std::current_exception());
        }
    }
    Core::VLog::LogPublicWarning(
        fmt::format(fmt::runtime(steps.errorFormat), Platform::DescribeException(failure)));
    co_return -1;
}

}  // namespace Korvashane::Vesk::Domain::DailyChallenges

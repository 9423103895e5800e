#pragma once
// The one shape of the tournament pushes: read the rows, collect what to send, clear the dirty
// flags, then write to the cloud. The local steps run before the first wait, so a caller that
// does not await finds them done. Every failure is caught and logged as a public warning and
// answered false; when it comes after the flags were cleared, the rows that were dirty when
// read are flagged dirty again, those still holding the token they were read with, so they go
// with the next push. Rows that were clean stay clean, and a row written during the write
// keeps the flag its writer gave it.
#include <exception>
#include <functional>
#include <vector>

#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Core/Logging/VLog.h"

namespace Korvashane::Vesk::Domain::Tournaments {

template <typename Row, typename Record>
struct TournamentPushSteps {
    // Every row whose flag the clearing below may reset.
    std::function<std::vector<Row>()> read;
    std::function<std::vector<Record>(const std::vector<Row>&)> collect;
    // The answer when nothing is collected; nothing else happens then.
    bool answerWhenNothingToSend = false;
    std::function<void()> clearDirtyFlags;
    std::function<Platform::Async::Task<>(std::vector<Record>)> write;
    // Given the rows that were dirty when read; flags those still unchanged dirty again.
    std::function<void(const std::vector<Row>&)> restoreDirtyFlags;
};

// The rows among `rows` that were dirty when read: the ones a failed push gives back.
template <typename Row>
std::vector<Row> DirtyRowsOf(const std::vector<Row>& rows) {
    std::vector<Row> dirty;
    for (const auto& row : rows) {
        if (row.IsDirty())
            dirty.push_back(row);
    }
    return dirty;
}

template <typename Row, typename Record>
Platform::Async::Task<bool> RunTournamentPush(TournamentPushSteps<Row, Record> steps) {
    std::vector<Row> cleared;
    bool flagsCleared = false;
    std::exception_ptr failure;
    try {
        auto rows = steps.read();
        auto records = steps.collect(rows);
        if (records.empty())
            co_return steps.answerWhenNothingToSend;
        cleared = DirtyRowsOf(rows);
        flagsCleared = true;
        steps.clearDirtyFlags();
        auto writing = steps.write(std::move(records));
        co_await writing;
        co_return true;
    } catch (...) {
        failure = std::current_exception();
    }
    if (flagsCleared && !cleared.empty()) {
        try {
            steps.restoreDirtyFlags(cleared);
        } catch (...) {
            Core::VLog::LogError(std::current_exception());
        }
    }
    Core::VLog::LogPublicWarning(failure);
    co_return false;
}

}  // namespace Korvashane::Vesk::Domain::Tournaments

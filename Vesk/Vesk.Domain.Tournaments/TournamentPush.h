#pragma once
// The one shape of the tournament pushes: collect what to send, clear the dirty flags, then
// write to the cloud. The local steps run before the first wait, so a caller that does not
// await finds them done. Every failure is caught and logged as a public warning and answered
// false; when it comes after the flags were cleared, the sent rows are marked dirty again so
// they go with the next push.
#include <exception>
#include <functional>
#include <vector>

#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Core/Logging/VLog.h"

namespace Korvashane::Vesk::Domain::Tournaments {

template <typename Record>
struct TournamentPushSteps {
    std::function<std::vector<Record>()> collect;
    // The answer when nothing is collected; nothing else happens then.
    bool answerWhenNothingToSend = false;
    std::function<void()> clearDirtyFlags;
    std::function<Platform::Async::Task<>(std::vector<Record>)> write;
    std::function<void()> restoreDirtyFlags;
};

template <typename Record>
Platform::Async::Task<bool> RunTournamentPush(TournamentPushSteps<Record> steps) {
    bool flagsCleared = false;
    std::exception_ptr failure;
    try {
        auto records = steps.collect();
        if (records.empty())
            co_return steps.answerWhenNothingToSend;
        flagsCleared = true;
        steps.clearDirtyFlags();
        auto writing = steps.write(std::move(records));
        co_await writing;
        co_return true;
    } catch (...) {
        failure = std::current_exception();
    }
    if (flagsCleared) {
        try {
            steps.restoreDirtyFlags();
        } catch (...) {
            Core::VLog::LogError(std::current_exception());
        }
    }
    Core::VLog::LogPublicWarning(failure);
    co_return false;
}

}  // namespace Korvashane::Vesk::Domain::Tournaments

/*
 * Runs the continuation inline or posts it, with the same catch-all guard on both paths so that
 * its exceptions do not reach the calling SDK or the queue.
 */
#include "Common/Ads/MainThreadRaise.h"

#include <exception>

#include "Engine/Scripts/Logging/KVLog.h"
#include "Platform/Core/MainThread.h"

namespace Korvashane::Common::Ads::Mediation {

namespace {

void RunGuarded(const std::function<void()>& continuation) {
    try {
        continuation();
    } catch (...) {
        Korvashane::Engine::Logging::KVLog::LogError(std::current_exception());
    }
}

}  // namespace

void RunOnMainThread(std::function<void()> continuation) {
    if (Platform::MainThread::IsCurrent()) {
        RunGuarded(continuation);
        return;
    }
    // The closure owns the continuation, because the caller may have returned before the queue
    // runs it.
    Platform::MainThread::Post([continuation = std::move(continuation)] { RunGuarded(continuation); });
}

}  // namespace Korvashane::Common::Ads::Mediation

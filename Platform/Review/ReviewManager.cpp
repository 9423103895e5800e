/*
 * Simulates the store's review flow with counters and operations that finish by themselves. A
 * request completes through the main-thread queue, a launch before it returns. All managers share
 * one static state, which is cleared whenever the loop resets.
 */
#include "Platform/Review/ReviewManager.h"

#include "Platform/Core/Log.h"
#include "Platform/Core/Loop.h"
#include "Platform/Core/MainThread.h"

namespace Platform::Review {
namespace {

struct ReviewState {
    std::optional<std::string> failure;
    int requests = 0;
    int launches = 0;
    std::uint64_t nextInfo = 1;
    Connection resetConnection;
};

ReviewState& S() {
    static ReviewState state;
    // Connects on first use, and again if the connection is found dropped, so loop resets keep
    // reaching Reset.
    if (!state.resetConnection.IsConnected()) state.resetConnection = Loop::OnReset().Connect([] { ReviewManager::Reset(); });
    return state;
}

}  // namespace

std::shared_ptr<ReviewRequestOperation> ReviewManager::RequestReviewFlow() {
    auto& s = S();
    ++s.requests;
    Log::Message("Store review: the review flow is requested");
    auto operation = std::make_shared<ReviewRequestOperation>();
    // The failure is copied now, so changing it later does not affect a request already queued.
    // The captured pointer keeps the operation alive even if the caller drops it.
    MainThread::Post([operation, failure = s.failure, id = s.nextInfo++] {
        operation->_error = failure;
        if (!failure) operation->_info = ReviewInfo{id};
        operation->_done = true;
    });
    return operation;
}

// The information is not checked, and a set failure does not apply here.
std::shared_ptr<ReviewOperation> ReviewManager::LaunchReviewFlow(const ReviewInfo&) {
    ++S().launches;
    Log::Message("Store review: the review flow is shown (no store on this machine)");
    auto operation = std::make_shared<ReviewOperation>();
    operation->_done = true;
    return operation;
}

void ReviewManager::SetRequestFailure(std::optional<std::string> error) { S().failure = std::move(error); }
int ReviewManager::RequestCount() { return S().requests; }
int ReviewManager::LaunchCount() { return S().launches; }

// Ids keep counting up, so information handed out before a reset is never repeated after it.
void ReviewManager::Reset() {
    auto& s = S();
    s.failure.reset();
    s.requests = 0;
    s.launches = 0;
}

}  // namespace Platform::Review

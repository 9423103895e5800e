#pragma once
// The app store's in-app review flow. Desktop machines have no store, so the flow is logged and
// completes: a request is done at the next drain of the main-thread queue (one frame later)
// with the review information or, when a failure is set, with that error; launching the flow
// logs it and completes at once. Every request and launch is counted. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Platform::Review {

struct ReviewInfo {
    std::uint64_t Id = 0;
};

class ReviewOperation {
public:
    bool IsDone() const { return _done; }
    // None when it finished without error (or is not done yet).
    const std::optional<std::string>& Error() const { return _error; }

private:
    friend class ReviewManager;
    bool _done = false;
    std::optional<std::string> _error;
};

class ReviewRequestOperation : public ReviewOperation {
public:
    const std::optional<ReviewInfo>& Info() const { return _info; }

private:
    friend class ReviewManager;
    std::optional<ReviewInfo> _info;
};

class ReviewManager {
public:
    std::shared_ptr<ReviewRequestOperation> RequestReviewFlow();
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info);

    // Tests: the error every later request finishes with (none: requests succeed).
    static void SetRequestFailure(std::optional<std::string> error);
    static int RequestCount();
    static int LaunchCount();
    // Forgets the counts and the failure; Loop::Reset does it too.
    static void Reset();
};

}  // namespace Platform::Review

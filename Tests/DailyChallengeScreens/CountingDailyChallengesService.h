#pragma once
// The real service seen through a counter of the month lists it has answered, so a test can
// wait for the list read with the cloud before it pages the album (a list arriving later sends
// the album back to the current month, as a player would see it).
#include <atomic>
#include <memory>
#include <vector>

#include "Vesk/Vesk.Features.DailyChallenges/IDailyChallengesService.h"

namespace DailyChallengesTests {

class CountingDailyChallengesService
    : public Korvashane::Vesk::Features::DailyChallenges::IDailyChallengesService {
public:
    using Service = Korvashane::Vesk::Features::DailyChallenges::IDailyChallengesService;
    using DataSource = Korvashane::Vesk::Core::Entities::DataSource;
    using Date = std::chrono::sys_seconds;

    explicit CountingDailyChallengesService(std::shared_ptr<Service> inner) : _inner(std::move(inner)) {}

    int remoteListsAnswered = 0;

    void SaveDailyChallengeResult(
        const Korvashane::Vesk::Features::DailyChallenges::SaveDailyChallengeResultArgs& args) override {
        _inner->SaveDailyChallengeResult(args);
    }
    Platform::Async::Task<std::vector<Korvashane::Vesk::Core::Entities::DcMonthSummary>>
    GetDailyChallengesMonthlySummaries(DataSource dataSource) override {
        return Count(_inner->GetDailyChallengesMonthlySummaries(dataSource), dataSource,
                     &remoteListsAnswered);
    }
    Platform::Async::Task<Korvashane::Vesk::Core::Entities::DcMonthSummary> GetDailyChallengesMonthlySummary(
        Date month, DataSource dataSource) override {
        return _inner->GetDailyChallengesMonthlySummary(month, dataSource);
    }
    Platform::Async::Task<std::vector<Korvashane::Vesk::Core::Entities::DcDayResult>>
    GetDailyChallengesResults(Date month, DataSource dataSource) override {
        return _inner->GetDailyChallengesResults(month, dataSource);
    }
    Platform::Async::Task<std::optional<Korvashane::Vesk::Core::Entities::DcDayResult>>
    GetDailyChallengeResult(Date day, DataSource dataSource) override {
        return _inner->GetDailyChallengeResult(day, dataSource);
    }
    std::optional<Korvashane::Vesk::Core::Entities::DcGameSave> GetDailyChallengeGameSave(Date day) override {
        return _inner->GetDailyChallengeGameSave(day);
    }

private:
    template <typename T>
    static Platform::Async::Task<T> Count(Platform::Async::Task<T> task, DataSource source, int* counter) {
        struct Done {
            DataSource source;
            int* counter;
            ~Done() {
                if (source == DataSource::Remote)
                    ++*counter;
            }
        } done{source, counter};
        co_return co_await task;
    }

    std::shared_ptr<Service> _inner;
};

}  // namespace DailyChallengesTests

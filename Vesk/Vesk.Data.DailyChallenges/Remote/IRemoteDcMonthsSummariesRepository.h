#pragma once
// The month documents of a user. Writes merge into the stored documents in one batch; reads
// come from the server.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Core.Cloud/Storage/ICloudTransaction.h"
#include "Vesk/Vesk.Data.DailyChallenges/Remote/RemoteDcMonthSummary.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Remote {

class IRemoteDcMonthsSummariesRepository {
public:
    virtual ~IRemoteDcMonthsSummariesRepository() = default;
    virtual Platform::Async::Task<> AddOrUpdateRemoteDcMonthsSummaries(
        const std::string& userId, const std::vector<RemoteDcMonthSummary>& summaries) = 0;
    // Every month document, in no particular order; one bad document fails the whole read.
    virtual Platform::Async::Task<std::vector<RemoteDcMonthSummary>> GetRemoteDcMonthsSummaries(
        const std::string& userId) = 0;
    virtual Platform::Async::Task<std::optional<RemoteDcMonthSummary>> GetRemoteDcMonthSummary(
        const std::string& userId, std::int64_t monthTimestamp) = 0;

    // Read-merge-writes: `body` runs as one cloud transaction (ICloudStorage::RunTransaction).
    virtual Platform::Async::Task<> RunTransaction(
        std::function<Platform::Async::Task<>(Core::Cloud::ICloudTransaction&)> body) = 0;
    virtual Platform::Async::Task<std::optional<RemoteDcMonthSummary>> GetRemoteDcMonthSummary(
        Core::Cloud::ICloudTransaction& transaction, const std::string& userId, std::int64_t monthTimestamp) = 0;
    // Merged into the documents at the transaction's commit, after all its reads.
    virtual void AddOrUpdateRemoteDcMonthsSummaries(Core::Cloud::ICloudTransaction& transaction,
                                                    const std::string& userId,
                                                    const std::vector<RemoteDcMonthSummary>& summaries) = 0;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Remote

#pragma once
// The day documents of a user: the day result and, in the same document, the day's saved
// game. Writes merge into the stored documents in one batch; reads come from the server.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Core.Cloud/Storage/ICloudTransaction.h"
#include "Vesk/Vesk.Core/Entities/DcDayResult.h"
#include "Vesk/Vesk.Core/Entities/DcGameSave.h"
#include "Vesk/Vesk.Data.DailyChallenges/Remote/RemoteDcDayResult.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Remote {

class IRemoteDcDaysResultsRepository {
public:
    virtual ~IRemoteDcDaysResultsRepository() = default;
    virtual Platform::Async::Task<> AddOrUpdateRemoteDcDaysResults(
        const std::string& userId, const std::vector<Core::Entities::DcDayResult>& results) = 0;
    virtual Platform::Async::Task<> AddOrUpdateRemoteDcGamesSaves(
        const std::string& userId, const std::vector<Core::Entities::DcGameSave>& gameSaves) = 0;
    // Days from start to end, both included, by day.
    virtual Platform::Async::Task<std::vector<RemoteDcDayResult>> GetRemoteDcDaysResults(
        const std::string& userId, std::int64_t startDate, std::int64_t endDate) = 0;
    virtual Platform::Async::Task<std::optional<RemoteDcDayResult>> GetRemoteDcDayResult(
        const std::string& userId, std::int64_t dayTimestamp) = 0;

    // Read-merge-writes: `body` runs as one cloud transaction, whose reads come from the server
    // and whose writes the server refuses when a document read has changed since; it then runs
    // again (ICloudStorage::RunTransaction).
    virtual Platform::Async::Task<> RunTransaction(
        std::function<Platform::Async::Task<>(Core::Cloud::ICloudTransaction&)> body) = 0;
    virtual Platform::Async::Task<std::optional<RemoteDcDayResult>> GetRemoteDcDayResult(
        Core::Cloud::ICloudTransaction& transaction, const std::string& userId, std::int64_t dayTimestamp) = 0;
    // Days from start to end, both included; the commit is refused when any of them changed.
    virtual Platform::Async::Task<std::vector<RemoteDcDayResult>> GetRemoteDcDaysResults(
        Core::Cloud::ICloudTransaction& transaction, const std::string& userId, std::int64_t startDate,
        std::int64_t endDate) = 0;
    // Merged into the documents at the transaction's commit, after all its reads.
    virtual void AddOrUpdateRemoteDcDaysResults(Core::Cloud::ICloudTransaction& transaction,
                                                const std::string& userId,
                                                const std::vector<Core::Entities::DcDayResult>& results) = 0;
    virtual void AddOrUpdateRemoteDcGamesSaves(Core::Cloud::ICloudTransaction& transaction,
                                               const std::string& userId,
                                               const std::vector<Core::Entities::DcGameSave>& gameSaves) = 0;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Remote

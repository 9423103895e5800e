/*
 * Gives sign-in a profiles repository whose four calls each run as a job on the lane. The module's
 * constructor builds a provider that, when it makes a repository, wraps the inner one together
 * with the shared lane. Each method then packs the inner repository and its own arguments into a
 * closure and returns the lane's task for it.
 */
#include "Vesk/Vesk/Sync/LaneRemoteUsersDataModule.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/DI/Provider.h"

namespace Korvashane::Vesk::Sync {

using Core::Entities::UserGameStatisticsItem;
using Data::Users::UserRawData;
using Data::Users::Remote::IRemoteUsersProfilesRepository;
using Platform::Async::Task;

namespace {

// Each call is one job of the lane; none is joined, each carries its own document.
class LaneRemoteUsersProfilesRepository final : public IRemoteUsersProfilesRepository {
public:
    LaneRemoteUsersProfilesRepository(std::shared_ptr<Core::Sync::SyncLane> lane,
                                      std::shared_ptr<IRemoteUsersProfilesRepository> inner)
        : _lane(std::move(lane)), _inner(std::move(inner)) {}

    Task<std::optional<Data::Users::Remote::RemoteUserProfile>> GetRemoteUserProfile(
        const Data::Users::Remote::GetRemoteUserGameProfileArgs& args) override {
        // The closure holds args by value and shares ownership of the inner repository, because
        // the job may start after the caller's reference, or this wrapper, is gone.
        return _lane->Pull<std::optional<Data::Users::Remote::RemoteUserProfile>>(
            [inner = _inner, args] { return inner->GetRemoteUserProfile(args); });
    }
    Task<> CreateRemoteUserProfile(const UserRawData& user,
                                   const std::vector<UserGameStatisticsItem>& gameStatistics) override {
        // A write also goes through Pull, which takes just the job and no kind or key. The user
        // and the whole statistics vector are copied into it, so changes the caller makes later do
        // not reach the document being created.
        return _lane->Pull<void>([inner = _inner, user, gameStatistics] {
            return inner->CreateRemoteUserProfile(user, gameStatistics);
        });
    }
    Task<> DeleteRemoteUserProfile(const UserRawData& user,
                                   const std::vector<UserGameStatisticsItem>& gameStatistics) override {
        return _lane->Pull<void>([inner = _inner, user, gameStatistics] {
            return inner->DeleteRemoteUserProfile(user, gameStatistics);
        });
    }
    Task<> UpdateRemoteUserProfile(const UserRawData& user) override {
        return _lane->Pull<void>([inner = _inner, user] { return inner->UpdateRemoteUserProfile(user); });
    }

private:
    std::shared_ptr<Core::Sync::SyncLane> _lane;
    std::shared_ptr<IRemoteUsersProfilesRepository> _inner;
};

}  // namespace

LaneRemoteUsersDataModule::LaneRemoteUsersDataModule(
    std::shared_ptr<Core::Sync::SyncLane> lane,
    std::shared_ptr<Data::Users::Remote::DI::IRemoteUsersDataModule> inner)
    : _inner(std::move(inner)) {
    // Tests the member and not the parameter, since inner has already been moved from in the
    // initializer list.
    if (!lane || !_inner)
        throw Platform::ArgumentNullException("LaneRemoteUsersDataModule");
    // The inner provider is fetched now, but its Provide is called only when this factory runs, so
    // constructing the module creates no repository.
    _profiles = std::make_shared<Core::Provider<std::shared_ptr<IRemoteUsersProfilesRepository>>>(
        [lane = std::move(lane), profiles = _inner->GetRemoteUsersGamesProfilesRepository()] {
            return std::make_shared<LaneRemoteUsersProfilesRepository>(lane, profiles->Provide());
        });
}

}  // namespace Korvashane::Vesk::Sync

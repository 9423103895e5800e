/*
 * Declares the repository for a user's tournament rewards, along with the naming rule that ties a
 * reward group to its document.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Core.Cloud/Storage/ICloudStorage.h"
#include "Vesk/Vesk.Core/DI/ICommand.h"
#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/FillOutTournamentPlayerRewardDocumentDraftCommandArgs.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/IRemoteTournamentsPlayersRewardsRepository.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

// The naming rule is public and static, so other code can work out a document's name without a
// repository.
class RemoteTournamentsPlayersRewardsRepository final : public IRemoteTournamentsPlayersRewardsRepository {
public:
    using DocumentMapper =
        Core::IMapper<std::shared_ptr<Core::Cloud::IDocument>, RemotePlainTournamentPlayerRewards>;
    using FillOut = Core::ICommand<std::shared_ptr<Core::Cloud::IDocumentDraft>,
                                   FillOutTournamentPlayerRewardDocumentDraftCommandArgs>;

    // Throws ArgumentNullException if the storage, the mapper or the command is null.
    RemoteTournamentsPlayersRewardsRepository(std::shared_ptr<Core::Cloud::ICloudStorage> cloudStorage,
                                              std::shared_ptr<DocumentMapper> documentMapper,
                                              std::unique_ptr<FillOut> fillOut);

    // The name of a group's document: season, game, game property and place, so one place's
    // rewards never replace another's. Raises ArgumentException for an empty id or one
    // holding "/".
    static std::string GetDocumentId(const Core::Entities::TournamentPlayerRewardKey& group);

    // Returns the rewards of one user across seasons. Records may be dirty, but their owner has
    // been matched with userId.
    Platform::Async::Task<std::vector<RemotePlainTournamentPlayerRewards>> GetRemoteTournamentPlayerRewards(
        const std::string& userId) override;
    // Replaces a stored group of the same key without merging the old rewards in, so a group must
    // carry its full list of rewards.
    Platform::Async::Task<> CreateOrUpdateRemoteTournamentPlayerRewards(
        const CreateOrUpdateRemoteTournamentPlayerRewardsArgs& args) override;

private:
    std::shared_ptr<Core::Cloud::ICloudStorage> _cloudStorage;
    std::shared_ptr<DocumentMapper> _documentMapper;
    // Can stay a unique_ptr because it is used within the write call and not captured by a lambda.
    std::unique_ptr<FillOut> _fillOut;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote

#pragma once
// Fills a season reward draft: the group's ids, its place, the server time and the list of
// reward maps. A reward of type Unknown has no text and is left out.
#include <memory>
#include <string>

#include "Vesk/Vesk.Core.Cloud/Storage/IDocumentDraft.h"
#include "Vesk/Vesk.Core/DI/ICommand.h"
#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Core/Entities/RewardType.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/FillOutTournamentPlayerRewardDocumentDraftCommandArgs.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

class FillOutTournamentPlayerRewardDocumentDraftCommand final
    : public Core::ICommand<std::shared_ptr<Core::Cloud::IDocumentDraft>,
                            FillOutTournamentPlayerRewardDocumentDraftCommandArgs> {
public:
    using RewardTypeMapper = Core::IMapper<Core::Entities::RewardType, std::string>;

    explicit FillOutTournamentPlayerRewardDocumentDraftCommand(
        std::unique_ptr<RewardTypeMapper> rewardTypeMapper);

    std::shared_ptr<Core::Cloud::IDocumentDraft> Execute(
        const FillOutTournamentPlayerRewardDocumentDraftCommandArgs& args) override;

private:
    std::unique_ptr<RewardTypeMapper> _rewardTypeMapper;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote

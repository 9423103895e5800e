#pragma once
// A season reward document as its reward group; dirty when it holds unconfirmed writes or
// lacks one of its five ids. A reward map without "reward_type" or "amount", or with a value
// of the wrong kind, fails the whole read.
#include <memory>
#include <string>

#include "Vesk/Vesk.Core.Cloud/Storage/IDocument.h"
#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Core/Entities/RewardType.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/RemotePlainTournamentPlayerRewards.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

class RemoteTournamentPlayerRewardFromDocumentMapper final
    : public Core::IMapper<std::shared_ptr<Core::Cloud::IDocument>, RemotePlainTournamentPlayerRewards> {
public:
    explicit RemoteTournamentPlayerRewardFromDocumentMapper(
        std::unique_ptr<Core::IMapper<std::string, Core::Entities::RewardType>> rewardTypeMapper);

    RemotePlainTournamentPlayerRewards Map(const std::shared_ptr<Core::Cloud::IDocument>& input) override;

private:
    std::unique_ptr<Core::IMapper<std::string, Core::Entities::RewardType>> _rewardTypeMapper;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote

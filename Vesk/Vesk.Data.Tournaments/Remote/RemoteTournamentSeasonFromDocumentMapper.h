#pragma once
// A season document as a season; dirty when its state is "none", otherwise when it holds
// unconfirmed writes. A missing or unknown state reads as Unknown and is not dirty.
#include <memory>
#include <string>

#include "Vesk/Vesk.Core.Cloud/Storage/IDocument.h"
#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Core/Entities/TournamentSeasonState.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/RemoteTournamentSeason.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

class RemoteTournamentSeasonFromDocumentMapper final
    : public Core::IMapper<std::shared_ptr<Core::Cloud::IDocument>, RemoteTournamentSeason> {
public:
    explicit RemoteTournamentSeasonFromDocumentMapper(
        std::unique_ptr<Core::IMapper<std::string, Core::Entities::TournamentSeasonState>> stateMapper);

    RemoteTournamentSeason Map(const std::shared_ptr<Core::Cloud::IDocument>& input) override;

private:
    std::unique_ptr<Core::IMapper<std::string, Core::Entities::TournamentSeasonState>> _stateMapper;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote

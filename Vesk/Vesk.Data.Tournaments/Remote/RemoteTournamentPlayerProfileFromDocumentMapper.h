#pragma once
// A season player document as a profile of the given tournament and season, with the
// statistics asked for that the document holds. Dirty when it holds unconfirmed writes, has
// no "user_id", or names another player than its document id (season id + "-" + user id):
// such a profile is never stored.
#include <memory>

#include "Vesk/Vesk.Core.Cloud/Storage/IDocument.h"
#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Core/Properties/UserGameStatisticsItemMapper.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/RemoteTournamentPlayerProfile.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/RemoteTournamentPlayerProfileFromDocumentMapperArgs.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

class RemoteTournamentPlayerProfileFromDocumentMapper final
    : public Core::IMapper<RemoteTournamentPlayerProfileFromDocumentMapperArgs,
                           RemoteTournamentPlayerProfile> {
public:
    using StatisticsItemMapper = Core::Properties::UserGameStatisticsItemMapper<Core::Cloud::IDocument>;

    explicit RemoteTournamentPlayerProfileFromDocumentMapper(
        std::unique_ptr<StatisticsItemMapper> statisticsItemMapper);

    RemoteTournamentPlayerProfile Map(
        const RemoteTournamentPlayerProfileFromDocumentMapperArgs& args) override;

private:
    std::unique_ptr<StatisticsItemMapper> _statisticsItemMapper;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote

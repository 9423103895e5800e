/*
 * Declares the reader of schedule documents, which leaves the two text-coded fields to mappers
 * given at construction.
 */
#pragma once
// A schedule document as a schedule; dirty when it has no "id" or holds unconfirmed writes.
#include <memory>
#include <string>

#include "Vesk/Vesk.Core.Cloud/Storage/IDocument.h"
#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Core/Entities/TournamentPeriod.h"
#include "Vesk/Vesk.Core/Entities/TournamentSeasonDurationType.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/RemoteTournamentSchedule.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

class RemoteTournamentScheduleFromDocumentMapper final
    : public Core::IMapper<std::shared_ptr<Core::Cloud::IDocument>, RemoteTournamentSchedule> {
public:
    // Takes ownership of both mappers and throws ArgumentNullException when either is null, so Map
    // can use them unchecked.
    RemoteTournamentScheduleFromDocumentMapper(
        std::unique_ptr<Core::IMapper<std::string, Core::Entities::TournamentPeriod>> periodMapper,
        std::unique_ptr<Core::IMapper<std::string, Core::Entities::TournamentSeasonDurationType>>
            durationTypeMapper);

    // A null document throws ArgumentNullException; absent fields fall back to false, 0 or empty
    // text instead.
    RemoteTournamentSchedule Map(const std::shared_ptr<Core::Cloud::IDocument>& input) override;

private:
    // Gets empty text when the document has no period, as does the duration mapper for its field.
    std::unique_ptr<Core::IMapper<std::string, Core::Entities::TournamentPeriod>> _periodMapper;
    std::unique_ptr<Core::IMapper<std::string, Core::Entities::TournamentSeasonDurationType>>
        _durationTypeMapper;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote

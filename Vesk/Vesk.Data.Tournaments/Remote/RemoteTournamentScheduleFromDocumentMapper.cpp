/*
 * Reads a tournament schedule document into a schedule. Plain fields are taken with defaults,
 * while the period and the duration type go through their own injected mappers from text to value.
 * The outcome carries a dirty flag beside the schedule, so an incomplete document is answered and
 * not refused.
 */
#include "Vesk/Vesk.Data.Tournaments/Remote/RemoteTournamentScheduleFromDocumentMapper.h"

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

RemoteTournamentScheduleFromDocumentMapper::RemoteTournamentScheduleFromDocumentMapper(
    std::unique_ptr<Core::IMapper<std::string, Core::Entities::TournamentPeriod>> periodMapper,
    std::unique_ptr<Core::IMapper<std::string, Core::Entities::TournamentSeasonDurationType>>
        durationTypeMapper)
    : _periodMapper(std::move(periodMapper)), _durationTypeMapper(std::move(durationTypeMapper)) {
    if (!_periodMapper)
        throw Platform::ArgumentNullException("periodMapper");
    if (!_durationTypeMapper)
        throw Platform::ArgumentNullException("durationTypeMapper");
}

RemoteTournamentSchedule RemoteTournamentScheduleFromDocumentMapper::Map(
    const std::shared_ptr<Core::Cloud::IDocument>& input) {
    if (!input)
        throw Platform::ArgumentNullException("document");
    const auto& document = *input;
    // Kept in a local because it is needed twice: in the schedule and, after that has been moved,
    // in the dirty check.
    auto id = document.GetValue("id", "");
    Core::Entities::TournamentSchedule schedule(
        id, document.GetValue("is_active", false), document.GetTimestamp("start_date", std::int64_t{0}),
        _periodMapper->Map(document.GetValue("period", "")),
        _durationTypeMapper->Map(document.GetValue("season_duration_type", "")),
        document.GetValue("season_announce_time", std::int32_t{0}),
        document.GetValue("season_duration", std::int32_t{0}),
        document.GetValue("season_group_time_offset", std::int32_t{0}));
    // Only the id and the document's own flag decide; an absent start date or duration is stored
    // as 0 and goes unflagged.
    return RemoteTournamentSchedule(std::move(schedule), id.empty() || document.IsDirty());
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote

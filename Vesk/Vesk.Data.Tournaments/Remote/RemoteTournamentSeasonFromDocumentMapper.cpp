/*
 * Reads a tournament season document into a season with its dirty flag. Text, numbers and times
 * are taken with defaults, and the state text is translated by the injected mapper. That state
 * also takes part in deciding whether the season may be stored.
 */
#include "Vesk/Vesk.Data.Tournaments/Remote/RemoteTournamentSeasonFromDocumentMapper.h"

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

using Core::Entities::TournamentSeasonState;

RemoteTournamentSeasonFromDocumentMapper::RemoteTournamentSeasonFromDocumentMapper(
    std::unique_ptr<Core::IMapper<std::string, TournamentSeasonState>> stateMapper)
    : _stateMapper(std::move(stateMapper)) {
    if (!_stateMapper)
        throw Platform::ArgumentNullException("stateMapper");
}

RemoteTournamentSeason RemoteTournamentSeasonFromDocumentMapper::Map(
    const std::shared_ptr<Core::Cloud::IDocument>& input) {
    if (!input)
        throw Platform::ArgumentNullException("document");
    const auto& document = *input;
    // Mapped ahead of the season because it is used twice, in the season and in the dirty check.
    // An absent field is passed to the mapper as empty text.
    auto state = _stateMapper->Map(document.GetValue("state", ""));
    Core::Entities::TournamentSeason season(document.GetValue("id", ""),
                                            document.GetValue("index", std::int32_t{0}),
                                            document.GetValue("tournament_id", ""), state,
                                            document.GetValue("group_time_offset", std::int32_t{0}),
                                            document.GetTimestamp("announce_date", std::int64_t{0}),
                                            document.GetTimestamp("start_date", std::int64_t{0}),
                                            document.GetTimestamp("end_date", std::int64_t{0}));
    // A state of None makes the season dirty even when the document itself holds no unconfirmed
    // writes.
    bool isDirty = state == TournamentSeasonState::None || document.IsDirty();
    return RemoteTournamentSeason(std::move(season), isDirty);
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote

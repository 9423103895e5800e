/*
 * Reads a season result document into a result and judges whether it may be stored. Absent fields
 * take defaults and do not throw; a missing id shows up afterwards as an empty string, which makes
 * the result dirty.
 */
#include "Vesk/Vesk.Data.Tournaments/Remote/RemoteTournamentPlayerResultFromDocumentMapper.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Cloud/Scheme/UsersTournamentsSeasonsResultsScheme.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

using Scheme = Core::Cloud::Scheme::UsersTournamentsSeasonsResultsScheme;

RemoteTournamentPlayerResultFromDocumentMapper::RemoteTournamentPlayerResultFromDocumentMapper(
    std::unique_ptr<Core::IMapper<std::string, Core::Entities::TournamentPlayerResultState>> stateMapper)
    : _stateMapper(std::move(stateMapper)) {
    if (!_stateMapper)
        throw Platform::ArgumentNullException("stateMapper");
}

RemoteTournamentPlayerResult RemoteTournamentPlayerResultFromDocumentMapper::Map(
    const std::shared_ptr<Core::Cloud::IDocument>& input) {
    if (!input)
        throw Platform::ArgumentNullException("document");
    const auto& document = *input;
    // An absent state reaches the state mapper as empty text, so that mapper decides what it
    // means. Absent times read as 0 and leave the dirty flag alone.
    Core::Entities::TournamentPlayerResult result(
        document.GetValue(Scheme::OwnerId, ""), document.GetValue(Scheme::TournamentId, ""),
        document.GetValue(Scheme::SeasonId, ""), _stateMapper->Map(document.GetValue(Scheme::State, "")),
        document.GetTimestamp(Scheme::CreatedAt, std::int64_t{0}),
        document.GetTimestamp(Scheme::UpdatedAt, std::int64_t{0}));
    // Must be worked out before the return below, which moves the result away and leaves its ids
    // unspecified.
    bool isDirty = document.IsDirty() || result.UserId().empty() || result.TournamentId().empty() ||
                   result.TournamentSeasonId().empty();
    return RemoteTournamentPlayerResult(std::move(result), isDirty);
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote

/*
 * Reads a season player document into a profile: first the player, then the statistics asked for,
 * then the verdict on whether the result may be stored. A doubtful document is still mapped and
 * answered, only flagged dirty, so the caller decides what to do with it. Only a missing document
 * throws here directly.
 */
#include "Vesk/Vesk.Data.Tournaments/Remote/RemoteTournamentPlayerProfileFromDocumentMapper.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Cloud/Scheme/TournamentsSeasonsPlayersScheme.h"
#include "Vesk/Vesk.Core/Logging/VLog.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

using Core::Cloud::Scheme::TournamentsSeasonsPlayersScheme;

RemoteTournamentPlayerProfileFromDocumentMapper::RemoteTournamentPlayerProfileFromDocumentMapper(
    std::unique_ptr<StatisticsItemMapper> statisticsItemMapper)
    : _statisticsItemMapper(std::move(statisticsItemMapper)) {
    if (!_statisticsItemMapper)
        throw Platform::ArgumentNullException("statisticsItemMapper");
}

RemoteTournamentPlayerProfile RemoteTournamentPlayerProfileFromDocumentMapper::Map(
    const RemoteTournamentPlayerProfileFromDocumentMapperArgs& args) {
    if (!args.Document)
        throw Platform::ArgumentNullException("Document");
    const auto& document = *args.Document;
    Core::Entities::Player player(document.GetValue("user_id", ""), document.GetValue("name", ""),
                                  document.GetValue("avatar", ""), document.GetValue("country", ""));
    // Tournament and season come from the arguments, not from the document; an absent join time
    // reads as 0.
    Core::Entities::TournamentPlayer tournamentPlayer(
        player, document.GetTimestamp("joined_at", std::int64_t{0}), args.TournamentId, args.SeasonId);
    std::vector<Core::Entities::UserGameStatisticsItem> statistics;
    // Two games and three properties probe six paths, all properties of the first game before the
    // second.
    for (const auto& gameId : args.GameTypes) {
        for (const auto& property : args.GameProperties) {
            auto path = TournamentsSeasonsPlayersScheme::GetGameStatisticsProperty(gameId, property.Id());
            // An absent statistic is skipped and not added as a zero, so the list may be shorter
            // than what was asked for.
            if (document.HasValue(path))
                statistics.push_back(
                    _statisticsItemMapper->Map({args.Document, player.UserId(), gameId, property, path}));
        }
    }
    bool isDirty = document.IsDirty() || player.UserId().empty();
    // Anyone may read the season's players: a document naming another player than its id is
    // not trusted.
    if (!player.UserId().empty() &&
        document.GetDocumentId() !=
            TournamentsSeasonsPlayersScheme::GetDocumentId(player.UserId(), args.SeasonId)) {
        // With season "s1", a document named "s1-u7" whose user_id is "u8" should be "s1-u8", so
        // it ends up here. An empty user id is already dirty and logs nothing.
        Core::VLog::LogWarning("Season player document '" + document.GetDocumentId() +
                               "' names the player '" + player.UserId() + "' of another entry!");
        isDirty = true;
    }
    return RemoteTournamentPlayerProfile(
        Core::Entities::TournamentPlayerProfile(std::move(tournamentPlayer), std::move(statistics)), isDirty);
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote

/*
 * Works out how the statistics rows should stand locally once a push has been written. Each row
 * read is paired with its clean replacement, in the order read, and nothing is stored here.
 */
#include "Vesk/Vesk.Domain.Tournaments/TournamentPushSteps.h"

#include <algorithm>

namespace Korvashane::Vesk::Domain::Tournaments {

using Data::Tournaments::Local::LocalTournamentPlayerGameStatisticsItem;

std::vector<Data::Tournaments::Local::SettledStatistic> Settled(
    const std::vector<LocalTournamentPlayerGameStatisticsItem>& read,
    const std::vector<Core::Entities::UserGameStatisticsItem>& written,
    const Data::Tournaments::Local::ILocalTournamentPlayerGameStatisticsItemAuthenticator& authenticator) {
    std::vector<Data::Tournaments::Local::SettledStatistic> settled;
    for (const auto& row : read) {
        const auto& item = row.TournamentPlayerGameStatisticsItem();
        // Only game and property are compared, so both lists must concern the same user.
        auto sent = std::find_if(written.begin(), written.end(), [&](const auto& value) {
            return value.GameId() == row.GameId() &&
                   value.GamePropertyValue().GamePropertyId() == row.GamePropertyValue().GamePropertyId();
        });
        // Not sent, or written with the same value: the item does not change, so its token still
        // fits and only the dirty flag drops.
        if (sent == written.end() || sent->GamePropertyValue() == row.GamePropertyValue()) {
            settled.push_back({row, LocalTournamentPlayerGameStatisticsItem(item, row.Token(), false)});
            continue;
        }
        // The written value differs: a row read as 5 whose entry now holds 8 becomes 8. It needs a
        // new token, while tournament and season come from the row read.
        Core::Entities::TournamentPlayerGameStatisticsItem merged(*sent, item.TournamentId(), item.TournamentSeasonId());
        auto token = authenticator.CreateToken(merged);
        settled.push_back({row, LocalTournamentPlayerGameStatisticsItem(std::move(merged), std::move(token), false)});
    }
    return settled;
}

}  // namespace Korvashane::Vesk::Domain::Tournaments

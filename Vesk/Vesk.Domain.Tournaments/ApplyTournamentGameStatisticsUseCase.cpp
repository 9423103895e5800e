/*
 * Folds the statistics of one game into a player's stored rows for a tournament season. Execute
 * first requires the player to exist, then loads the property definitions and the stored rows, and
 * takes each change through two gates: IsValidGamePropertyToEdit may drop it, and
 * EditStatisticsItem combines it with the stored value or refuses it. The only write is the upsert
 * at the end, so an exception thrown earlier leaves the stored statistics as they were.
 */
#include "Vesk/Vesk.Domain.Tournaments/ApplyTournamentGameStatisticsUseCase.h"

#include <algorithm>
#include <optional>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Logging/VLog.h"
#include "Vesk/Vesk.Core/Properties/PropertyValueEditor.h"

namespace Korvashane::Vesk::Domain::Tournaments {

using namespace Data::Tournaments::Local;
using Core::Entities::GamePropertyUpdateMethod;

namespace {
// A null property means the id was not found among the definitions, which earns a public warning;
// an ignored property is an expected case and gets a plain log message.
bool IsValidGamePropertyToEdit(const std::string& propertyId, const Core::Entities::GameProperty* property) {
    if (!property) {
        Core::VLog::LogPublicWarning("Edit statistics: property " + propertyId + " is not exists!");
        return false;
    }
    if (property->UpdateMethod() == GamePropertyUpdateMethod::Ignore) {
        Core::VLog::LogMessage("Edit statistics: property " + propertyId + ": " + property->ToString() + " ignored.");
        return false;
    }
    return true;
}

// None when the combined value would leave its range: that change is refused.
std::optional<Core::Properties::GamePropertyValue> EditStatisticsItem(
    const LocalTournamentPlayerGameStatisticsItem* stored, const Core::Properties::GamePropertyValue& change,
    const Core::Entities::GameProperty& property,
    const Data::Tournaments::Local::ILocalTournamentPlayerGameStatisticsItemAuthenticator& authenticator) {
    // The change's own value stands unless an authentic stored row is found. With a method that
    // adds, a stored 40 and a change of 5 give 45; without a row, or with a failing token, the
    // result is 5.
    auto value = change.PropertyValue();
    if (stored && authenticator.IsAuthentic(*stored)) {
        // Only the range exception becomes a refusal. Another exception passes up through Execute
        // and ends the run before anything is written.
        try {
            value = Core::Properties::PropertyValueEditor::Update(stored->GamePropertyValue().PropertyValue(),
                                                                  change.PropertyValue(), property.UpdateMethod());
        } catch (const Platform::ArgumentOutOfRangeException&) {
            Core::VLog::LogPublicWarning("Edit statistics: property " + change.GamePropertyId() +
                                         ": the sum leaves its range, change refused.");
            return std::nullopt;
        }
    }
    return Core::Properties::GamePropertyValue(change.GamePropertyId(), std::move(value));
}
}  // namespace

ApplyTournamentGameStatisticsUseCase::ApplyTournamentGameStatisticsUseCase(
    std::shared_ptr<Data::Games::Local::IGamesPropertiesRepository> gamesProperties,
    std::shared_ptr<ILocalTournamentsPlayersRepository> players,
    std::shared_ptr<ILocalTournamentsPlayersGamesStatisticsRepository> statistics,
    std::shared_ptr<const Data::Tournaments::Local::ILocalTournamentPlayerGameStatisticsItemAuthenticator>
        statisticsAuthenticator)
    : _gamesProperties(std::move(gamesProperties)),
      _players(std::move(players)),
      _statistics(std::move(statistics)),
      _statisticsAuthenticator(std::move(statisticsAuthenticator)) {
    // The parameters have been moved from by now, so the check has to read the members.
    if (!_gamesProperties || !_players || !_statistics || !_statisticsAuthenticator)
        throw Platform::ArgumentNullException("ApplyTournamentGameStatisticsUseCase");
}

std::int32_t ApplyTournamentGameStatisticsUseCase::Execute(const ApplyTournamentGameStatisticsUseCaseArgs& args) {
    if (!_players->Contains(args.TournamentId, args.TournamentSeasonId, args.UserId))
        throw Platform::Exception("There are no tournament player profile with user_id '" + args.UserId +
                                  "' and tournament_id '" + args.TournamentId + "' and season_id '" +
                                  args.TournamentSeasonId + "'");
    const auto properties = _gamesProperties->GetGamesProperties();
    // The query has no game id, so the row search below must compare the game as well as the
    // property.
    const auto stored = _statistics->Get(args.UserId, args.TournamentId, args.TournamentSeasonId);

    std::vector<LocalTournamentPlayerGameStatisticsItem> output;
    for (const auto& change : args.GameStatistics) {
        const auto& propertyId = change.GamePropertyId();
        auto property = std::find_if(properties.begin(), properties.end(),
                                     [&](const auto& candidate) { return candidate.Id() == propertyId; });
        // A missing property is passed as nullptr, and the continue keeps the end iterator from
        // being dereferenced in the EditStatisticsItem call.
        if (!IsValidGamePropertyToEdit(propertyId, property == properties.end() ? nullptr : &*property))
            continue;
        auto row = std::find_if(stored.begin(), stored.end(), [&](const auto& candidate) {
            return candidate.GameId() == args.GameId && candidate.GamePropertyValue().GamePropertyId() == propertyId;
        });
        auto value = EditStatisticsItem(row == stored.end() ? nullptr : &*row, change, *property,
                                        *_statisticsAuthenticator);
        if (!value)
            continue;
        Core::Entities::TournamentPlayerGameStatisticsItem item(
            Core::Entities::UserGameStatisticsItem(args.UserId, args.GameId, std::move(*value)), args.TournamentId,
            args.TournamentSeasonId);
        // The token is computed from the finished item, so it must be made before the item is
        // moved into the output row.
        auto token = _statisticsAuthenticator->CreateToken(item);
        output.emplace_back(std::move(item), std::move(token), true);
    }
    // This also runs with an empty list when every change was skipped or refused.
    _statistics->AddOrUpdate(output);
    return 0;
}

}  // namespace Korvashane::Vesk::Domain::Tournaments

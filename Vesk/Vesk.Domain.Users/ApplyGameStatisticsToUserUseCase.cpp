/*
 * Applies a set of changes to the stored statistics of one user in one game. Execute loads the
 * property definitions and the user's rows once, then combines each change with its stored value
 * by the property's update method. Changes it cannot apply are logged and skipped without stopping
 * the others. The new values go back in one update, as dirty rows with fresh tokens.
 */
#include "Vesk/Vesk.Domain.Users/ApplyGameStatisticsToUserUseCase.h"

#include <fmt/format.h>

#include <algorithm>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Logging/VLog.h"
#include "Vesk/Vesk.Core/Properties/PropertyValueEditor.h"

namespace Korvashane::Vesk::Domain::Users {

using Data::Users::Local::LocalUserGameStatisticsItem;

ApplyGameStatisticsToUserUseCase::ApplyGameStatisticsToUserUseCase(
    std::shared_ptr<Data::Games::Local::IGamesPropertiesRepository> gamesPropertiesRepository,
    std::shared_ptr<Data::Users::Local::ILocalUsersGamesStatisticsRepository>
        localUsersGamesStatisticsRepository,
    std::shared_ptr<Data::Users::Local::ILocalUserGameStatisticsItemAuthenticator>
        localUserGameStatisticsItemAuthenticator)
    : _gamesPropertiesRepository(std::move(gamesPropertiesRepository)),
      _localUsersGamesStatisticsRepository(std::move(localUsersGamesStatisticsRepository)),
      _localUserGameStatisticsItemAuthenticator(std::move(localUserGameStatisticsItemAuthenticator)) {
    if (!_gamesPropertiesRepository)
        throw Platform::ArgumentNullException("gamesPropertiesRepository");
    if (!_localUsersGamesStatisticsRepository)
        throw Platform::ArgumentNullException("localUsersGamesStatisticsRepository");
    if (!_localUserGameStatisticsItemAuthenticator)
        throw Platform::ArgumentNullException("localUserGameStatisticsItemAuthenticator");
}

std::int32_t ApplyGameStatisticsToUserUseCase::Execute(const ApplyGameStatisticsToUserUseCaseArgs& args) {
    auto properties = _gamesPropertiesRepository->GetGamesProperties();
    auto rows =
        _localUsersGamesStatisticsRepository->GetLocalUserGameStatistics(args.UserId(), args.GameId());
    std::vector<LocalUserGameStatisticsItem> result;
    // Each change is applied to the rows as loaded above, not to the outcome of an earlier change,
    // so the code counts on one change per property.
    for (const auto& change : args.GameStatistics()) {
        const auto& id = change.GamePropertyId();
        auto property =
            std::find_if(properties.begin(), properties.end(), [&](const auto& p) { return p.Id() == id; });
        // An unknown property has no update method, so there is no way to combine the change with
        // a stored value.
        if (property == properties.end()) {
            Core::VLog::LogPublicWarning("Edit statistics: property " + id + " is not exists!");
            continue;
        }
        // Ignored properties are an expected case, hence a plain message here and not a warning.
        if (property->UpdateMethod() == Core::Entities::GamePropertyUpdateMethod::Ignore) {
            Core::VLog::LogMessage("Edit statistics: property " + id + " ignored.");
            continue;
        }
        auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) {
            return r.StatisticsItem().GamePropertyValue().GamePropertyId() == id;
        });
        // A missing row is not created here; the user's rows must already exist for a change to
        // take effect.
        if (row == rows.end()) {
            Core::VLog::LogPublicWarning("Edit statistics: user has no property for " + id + "!");
            continue;
        }
        // A copy, so that the reset below does not touch the loaded row, which the log message
        // still prints.
        auto value = row->StatisticsItem().GamePropertyValue().PropertyValue();
        // A row that fails its token check is not skipped: the change is applied to a fresh value
        // of the same type. A stored 500 with a wrong token therefore has no influence on the
        // result.
        if (!_localUserGameStatisticsItemAuthenticator->IsAuthentic(*row)) {
            value = Core::Properties::PropertyValue(value.Type());
            Core::VLog::LogWarning(fmt::format("Edit statistics: {0} is not authentic!", row->ToString()));
        }
        // The stored value goes first and the change second. For a Max property, a stored 10 and a
        // change of 7 stay at 10.
        auto updated = Core::Properties::PropertyValueEditor::Update(value, change.PropertyValue(),
                                                                     property->UpdateMethod());
        Core::Entities::UserGameStatisticsItem item(
            args.UserId(), args.GameId(), Core::Properties::GamePropertyValue(id, std::move(updated)));
        // Must follow the update, since the token has to match the new value, and must precede the
        // move of the item. A row that failed the check above thus gets a matching token again.
        auto token = _localUserGameStatisticsItemAuthenticator->CreateToken(item);
        result.emplace_back(std::move(item), std::move(token), true);
    }
    // The only write, made after all changes are worked out, so an exception before it leaves the
    // stored rows as they were. If every change was skipped, it is called with an empty list.
    _localUsersGamesStatisticsRepository->UpdateLocalUserGameStatistics(result);
    return 0;
}

}  // namespace Korvashane::Vesk::Domain::Users

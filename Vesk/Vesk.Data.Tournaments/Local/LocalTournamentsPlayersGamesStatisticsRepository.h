/*
 * Declares the database store of tournament game statistics, whose rows carry a token and a dirty
 * flag beside the value.
 */
#pragma once
#include <memory>
#include <string>

#include "Vesk/Vesk.Core.Database/IDatabase.h"
#include "Vesk/Vesk.Core/Properties/IPropertyValueSerializer.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentsPlayersGamesStatisticsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerGameStatisticsItemFromCursorMapper.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

class LocalTournamentsPlayersGamesStatisticsRepository final
    : public ILocalTournamentsPlayersGamesStatisticsRepository {
public:
    // Throws ArgumentNullException for the first dependency that is null.
    LocalTournamentsPlayersGamesStatisticsRepository(
        std::shared_ptr<Core::Database::IDatabase> database,
        std::unique_ptr<Core::Properties::IPropertyValueSerializer<std::string>>
            propertyValueToEntryValueSerializer,
        std::unique_ptr<LocalTournamentPlayerGameStatisticsItemFromCursorMapper> itemFromCursorMapper);

    // Returns one item per stored game property, and an empty list when the player has none in
    // that season.
    std::vector<LocalTournamentPlayerGameStatisticsItem> Get(const std::string& userId,
                                                             const std::string& tournamentId,
                                                             const std::string& seasonId) override;
    // Stored rows win over incoming ones with the same key.
    void AddOrIgnore(const std::vector<LocalTournamentPlayerGameStatisticsItem>& items) override;
    // Incoming rows win, except that an empty token keeps the stored one.
    void AddOrUpdate(const std::vector<LocalTournamentPlayerGameStatisticsItem>& items) override;
    void SetDirty(const std::string& userId, const std::string& tournamentId, const std::string& seasonId,
                  bool isDirty) override;
    // Replaces value and token as well as the flag, and only where the row still has the token of
    // the pair's first item.
    void ClearDirty(const std::vector<SettledStatistic>& settled) override;
    // Looks only at rows whose flag is 0.
    void MarkAllDirty(const std::string& userId,
                      const ILocalTournamentPlayerGameStatisticsItemAuthenticator& authenticator) override;

private:
    // Common body of AddOrIgnore and AddOrUpdate, which differ just in the statement they pass.
    void WriteBatch(const char* statement, const std::vector<LocalTournamentPlayerGameStatisticsItem>& items);

    // May have other owners, while the serializer and the mapper belong to this repository alone.
    std::shared_ptr<Core::Database::IDatabase> _database;
    std::unique_ptr<Core::Properties::IPropertyValueSerializer<std::string>>
        _propertyValueToEntryValueSerializer;
    std::unique_ptr<LocalTournamentPlayerGameStatisticsItemFromCursorMapper> _itemFromCursorMapper;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local

/*
 * Declares the SQL-backed store of users' statistics. Public methods that take a list of rows pass
 * it to WriteBatch with a writer for one row, and the two insert variants share InsertRow below
 * that. Reading goes through the cursor mapper, which needs the property type joined to each row.
 */
#pragma once
#include <functional>
#include <memory>

#include "Vesk/Vesk.Core.Database/IDatabase.h"
#include "Vesk/Vesk.Core/Properties/IPropertyValueSerializer.h"
#include "Vesk/Vesk.Data.Users/Local/ILocalUsersGamesStatisticsRepository.h"
#include "Vesk/Vesk.Data.Users/Local/LocalUserGameStatisticsItemFromCursorMapper.h"

namespace Korvashane::Vesk::Data::Users::Local {

class LocalUsersGamesStatisticsRepository final : public ILocalUsersGamesStatisticsRepository {
public:
    // Throws ArgumentNullException if one of the three is null, so the methods use the fields
    // without checking.
    LocalUsersGamesStatisticsRepository(
        std::shared_ptr<Core::Database::IDatabase> database,
        std::unique_ptr<Core::Properties::IPropertyValueSerializer<std::string>> entryValueSerializer,
        std::unique_ptr<LocalUserGameStatisticsItemFromCursorMapper>
            localUserGameStatisticsItemFromCursorMapper);

    std::vector<LocalUserGameStatisticsItem> GetLocalUserGameStatistics(const std::string& userId) override;
    std::vector<LocalUserGameStatisticsItem> GetLocalUserGameStatistics(
        const std::string& userId, const std::string& gameTypeId) override;
    // The list writers are atomic: either all rows are processed and committed, or the error is
    // thrown on after a rollback.
    void AddOrIgnoreLocalUserGameStatistics(
        const std::vector<LocalUserGameStatisticsItem>& gameStatisticsValues) override;
    void AddOrUpdateLocalUserGameStatistics(
        const std::vector<LocalUserGameStatisticsItem>& gameStatisticsValues) override;
    void UpdateLocalUserGameStatistics(
        const std::vector<LocalUserGameStatisticsItem>& gameStatisticsValues) override;
    // Sets or clears the flag regardless of changes made since a push;
    // ClearLocalUserGameStatisticsDirty is the one that compares tokens.
    void SetLocalUserGameStatisticsDirty(const std::string& userId, bool isDirty) override;
    void ClearLocalUserGameStatisticsDirty(const std::vector<LocalUserGameStatisticsItem>& sent) override;
    void MarkAllLocalUserGameStatisticsDirty(const std::string& userId,
                                             const ILocalUserGameStatisticsItemAuthenticator& authenticator) override;

private:
    using RowWriter =
        std::function<void(const LocalUserGameStatisticsItem& row, const std::string& entryValue)>;
    // Begins its own transaction, so writeRow should only execute statements and not begin or
    // commit one.
    void WriteBatch(const std::vector<LocalUserGameStatisticsItem>& rows, const RowWriter& writeRow);
    void InsertRow(const LocalUserGameStatisticsItem& row, const std::string& entryValue,
                   const char* onConflict);

    std::shared_ptr<Core::Database::IDatabase> _database;
    // Writes the text that the mapper's deserializer later reads back, so the two must agree on
    // the format.
    std::unique_ptr<Core::Properties::IPropertyValueSerializer<std::string>> _entryValueSerializer;
    std::unique_ptr<LocalUserGameStatisticsItemFromCursorMapper> _localUserGameStatisticsItemFromCursorMapper;
};

}  // namespace Korvashane::Vesk::Data::Users::Local

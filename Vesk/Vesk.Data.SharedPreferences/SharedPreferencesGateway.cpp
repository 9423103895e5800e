/*
 * Reads and writes single text values with two SQL statements whose keys and values are bound as
 * parameters. Nothing is cached, so each read goes to the database.
 */
#include "Vesk/Vesk.Data.SharedPreferences/SharedPreferencesGateway.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Database/Scheme/SharedPreferencesScheme.h"

namespace Korvashane::Vesk::Data::SharedPreferences {

using Core::Database::Scheme::SharedPreferencesScheme;

SharedPreferencesGateway::SharedPreferencesGateway(std::shared_ptr<Core::Database::IDatabase> database)
    : _database(std::move(database)), _valueMapper(SharedPreferencesScheme::Value) {
    if (!_database)
        throw Platform::ArgumentNullException("database");
}

std::string SharedPreferencesGateway::GetValue(const std::string& key) {
    auto rows =
        _database->Fetch("SELECT ITEM_VALUE FROM SHARED_PREFERENCES WHERE ITEM_KEY = ?", _valueMapper, key);
    // A key stored with an empty text gives the same answer as a missing key.
    return rows.empty() ? std::string() : rows.front();
}

void SharedPreferencesGateway::SetValue(const std::string& key, const std::string& value) {
    // Relies on ITEM_KEY being unique: REPLACE then removes the old row before inserting, where
    // otherwise each call would add another.
    _database->Execute("REPLACE INTO SHARED_PREFERENCES(ITEM_KEY,ITEM_VALUE) VALUES(?,?);", key, value);
}

}  // namespace Korvashane::Vesk::Data::SharedPreferences

/*
 * Keeps key-value texts in a shared database, holding only that database and the reader for the
 * value column.
 */
#pragma once
#include <memory>
#include <string>

#include "Vesk/Vesk.Core.Database/ColumnValueMapper.h"
#include "Vesk/Vesk.Core.Database/IDatabase.h"
#include "Vesk/Vesk.Data.SharedPreferences/ISharedPreferencesGateway.h"

namespace Korvashane::Vesk::Data::SharedPreferences {

class SharedPreferencesGateway final : public ISharedPreferencesGateway {
public:
    explicit SharedPreferencesGateway(std::shared_ptr<Core::Database::IDatabase> database);

    std::string GetValue(const std::string& key) override;
    void SetValue(const std::string& key, const std::string& value) override;

private:
    // Refused when null by the constructor, so the methods use it unchecked.
    std::shared_ptr<Core::Database::IDatabase> _database;
    // Made for SharedPreferencesScheme::Value, which must name the column that GetValue selects.
    Core::Database::ColumnValueMapper<std::string> _valueMapper;
};

}  // namespace Korvashane::Vesk::Data::SharedPreferences

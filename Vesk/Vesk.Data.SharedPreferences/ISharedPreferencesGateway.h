#pragma once
// Text values by key, kept in the database's SHARED_PREFERENCES table.
#include <string>

namespace Korvashane::Vesk::Data::SharedPreferences {

class ISharedPreferencesGateway {
public:
    virtual ~ISharedPreferencesGateway() = default;
    // The empty text for a key never set.
    virtual std::string GetValue(const std::string& key) = 0;
    virtual void SetValue(const std::string& key, const std::string& value) = 0;
};

}  // namespace Korvashane::Vesk::Data::SharedPreferences

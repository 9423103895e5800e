/*
 * Reads and writes one key-value row through the shared preferences gateway, under a key fixed at
 * construction.
 */
#include "Vesk/Vesk.Features.Initialization/Hashing/ConfigurationSyncNote.h"

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Features::Initialization {

// A section key of "games" gives the row key "kv-v-f-i-csn/games".
ConfigurationSyncNote::ConfigurationSyncNote(
    std::shared_ptr<Data::SharedPreferences::ISharedPreferencesGateway> sharedPreferences, const std::string& key)
    : _recordKey(std::string(Prefix) + "/" + key), _sharedPreferencesGateway(std::move(sharedPreferences)) {
    // The member is tested, not the parameter, which has already been moved from.
    if (!_sharedPreferencesGateway) throw Platform::ArgumentNullException("sharedPreferences");
}

std::string ConfigurationSyncNote::Value() const { return _sharedPreferencesGateway->GetValue(_recordKey); }

void ConfigurationSyncNote::SetValue(const std::optional<std::string>& value) {
    _sharedPreferencesGateway->SetValue(_recordKey, value.value_or(std::string()));
}

}  // namespace Korvashane::Vesk::Features::Initialization

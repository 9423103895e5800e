#pragma once
// The hash of the configuration asset last imported for one section, kept as a key-value row
// of the database ("kv-v-f-i-csn/" + section). Nothing is cached: every read and write goes
// to the database, so the note lives and dies with the rows it describes.
#include <memory>
#include <optional>
#include <string>

#include "Vesk/Vesk.Data.SharedPreferences/ISharedPreferencesGateway.h"

namespace Korvashane::Vesk::Features::Initialization {

class ConfigurationSyncNote {
public:
    static constexpr const char* Prefix = "kv-v-f-i-csn";

    ConfigurationSyncNote(std::shared_ptr<Data::SharedPreferences::ISharedPreferencesGateway> sharedPreferences,
                          const std::string& key);

    const std::string& RecordKey() const { return _recordKey; }

    // The empty text when the section was never imported.
    std::string Value() const;
    // An absent value is stored as the empty text.
    void SetValue(const std::optional<std::string>& value);

private:
    const std::string _recordKey;
    std::shared_ptr<Data::SharedPreferences::ISharedPreferencesGateway> _sharedPreferencesGateway;
};

}  // namespace Korvashane::Vesk::Features::Initialization

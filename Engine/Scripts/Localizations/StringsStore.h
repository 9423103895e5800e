#pragma once
// The localization tables, read from the resource "Localizations/StringsStore" (JSON):
//
//   {"Default": "en",
//    "Localizations": [{"HumanLanguage": "English", "Language": 10, "DateTimeFormat": "dd.MM.yyyy",
//                       "LanguageCode": "en", "Strings": [{"Id": 1, "Value": "Coins"}]}]}
//
// "Language" is the system-language code of the table; "DateTimeFormat" may be absent or null;
// "Default" names the LanguageCode of the table used when no table matches the language.
// An entry that is malformed is left out with an error in the log; the rest of the store is kept.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Engine/Scripts/Localizations/Localization.h"

namespace Korvashane::Engine::Localizations {

class StringsStore {
public:
    static constexpr std::string_view ResourcePath = "Localizations/StringsStore";

    // Reads the resource anew on every call; none (with an error in the log) when it is missing
    // or is not a store.
    static std::shared_ptr<const StringsStore> Instance();
    // The store a document describes; none, with an error naming `what`, when it is no store.
    static std::shared_ptr<const StringsStore> FromJson(const nlohmann::ordered_json& document,
                                                        std::string_view what);

    // Absent when the store names no default table or names one it does not hold.
    const std::shared_ptr<const Localization>& Default() const { return _default; }
    const std::vector<std::shared_ptr<const Localization>>& Localizations() const { return _localizations; }

private:
    std::shared_ptr<const Localization> _default;
    std::vector<std::shared_ptr<const Localization>> _localizations;
};

}  // namespace Korvashane::Engine::Localizations

/*
 * Builds the in-memory tables from a JSON document. Instance loads the resource and hands it to
 * FromJson, which has ReadTable check each table and ReadStrings each of its strings, and then
 * looks up the default among the tables that were kept. A document of the wrong shape yields no
 * store, whereas a bad table or string is logged and skipped. Tables are held by shared pointers
 * to const, so one picked from a store stays valid after the store is gone.
 */
#include "Engine/Scripts/Localizations/StringsStore.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <string>

#include <fmt/format.h>

#include "Engine/Scripts/Logging/KVLog.h"
#include "Platform/Storage/Resources.h"

namespace Korvashane::Engine::Localizations {
namespace {

using Logging::KVLog;
using Json = nlohmann::ordered_json;

void LogBadEntry(std::string_view what, const std::string& problem) {
    KVLog::LogError(fmt::format("{}: {}", what, problem));
}

// Absent for anything that is not an integer within 32 bits: 10 is read, while 10.0, "10" and
// 3000000000 are refused.
std::optional<std::int32_t> ReadInt32(const Json& value) {
    if (!value.is_number_integer()) return std::nullopt;
    // The parser keeps non-negative integers as unsigned. They are compared as such, because
    // 18446744073709551615 read as a signed value would become -1 and pass the range check.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return std::nullopt;
        return static_cast<std::int32_t>(number);
    }
    const auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(number);
}

// A missing key, a null and a value of another type all read as absent; the caller decides whether
// that is an error.
std::optional<std::string> ReadText(const Json& table, const char* key) {
    const auto it = table.find(key);
    if (it == table.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// Appends the usable strings in document order. Repeated ids are all kept, and a lookup that scans
// from the front finds the first.
void ReadStrings(const Json& strings, Localization& table, std::string_view what) {
    for (std::size_t index = 0; index < strings.size(); ++index) {
        const Json& entry = strings[index];
        const auto place = fmt::format("table \"{}\", string {}", table.LanguageCode, index);
        if (!entry.is_object()) {
            LogBadEntry(what, place + " is not an object; left out");
            continue;
        }
        // The const operator[] requires the key to exist, so contains has to be asked first.
        const auto id = entry.contains("Id") ? ReadInt32(entry["Id"]) : std::nullopt;
        const auto value = ReadText(entry, "Value");
        if (!id || !value) {
            LogBadEntry(what, place + " needs an integer \"Id\" and a text \"Value\"; left out");
            continue;
        }
        table.Strings.push_back(LocalizedString{*value, static_cast<StringId>(*id)});
    }
}

// Returns null when the table can't be used at all, which takes a non-object or a bad language
// code. Missing names, date pattern or strings still give a table.
std::shared_ptr<const Localization> ReadTable(const Json& entry, std::size_t index, std::string_view what) {
    const auto place = fmt::format("localization {}", index);
    if (!entry.is_object()) {
        LogBadEntry(what, place + " is not an object; left out");
        return nullptr;
    }
    const auto languageValue = entry.find("Language");
    const auto language = languageValue == entry.end() ? std::nullopt : ReadInt32(*languageValue);
    // Checked before the cast below, so Language always holds a declared enumerator; 43, Unknown,
    // is accepted as well.
    if (!language || !SystemLanguages::IsValid(*language)) {
        LogBadEntry(what, place + " needs a \"Language\" code from 0 to 43; left out");
        return nullptr;
    }
    auto table = std::make_shared<Localization>();
    table->Language = static_cast<SystemLanguage>(*language);
    table->HumanLanguage = ReadText(entry, "HumanLanguage").value_or("");
    table->LanguageCode = ReadText(entry, "LanguageCode").value_or("");
    table->DateTimeFormat = ReadText(entry, "DateTimeFormat");
    const auto strings = entry.find("Strings");
    // An absent or null "Strings" gives an empty table without a log entry; only a value of
    // another type is reported.
    if (strings != entry.end() && !strings->is_array() && !strings->is_null()) {
        LogBadEntry(what, place + ": \"Strings\" is not an array; the table has no strings");
    } else if (strings != entry.end() && strings->is_array()) {
        ReadStrings(*strings, *table, what);
    }
    return table;
}

}  // namespace

// Nothing is kept between calls, so each language change loads and parses the whole resource
// again.
std::shared_ptr<const StringsStore> StringsStore::Instance() {
    const auto document = Platform::Storage::Resources::LoadJson(ResourcePath);
    if (!document) {
        KVLog::LogError(fmt::format("StringsStore: no localization tables at \"{}\"", ResourcePath));
        return nullptr;
    }
    return FromJson(*document, ResourcePath);
}

std::shared_ptr<const StringsStore> StringsStore::FromJson(const nlohmann::ordered_json& document,
                                                           std::string_view what) {
    if (!document.is_object()) {
        KVLog::LogError(fmt::format("{}: the localization tables must be a JSON object", what));
        return nullptr;
    }
    auto store = std::make_shared<StringsStore>();
    const auto tables = document.find("Localizations");
    if (tables != document.end() && tables->is_array()) {
        // The index counts positions in the document, including skipped entries, so a logged
        // number points at the right entry even after earlier ones were left out.
        for (std::size_t index = 0; index < tables->size(); ++index)
            if (auto table = ReadTable((*tables)[index], index, what)) store->_localizations.push_back(table);
    } else if (tables != document.end() && !tables->is_null()) {
        LogBadEntry(what, "\"Localizations\" is not an array; no table is read");
    }
    if (const auto defaultCode = ReadText(document, "Default")) {
        for (const auto& table : store->_localizations) {
            // The comparison is exact, so "EN" does not find a table coded "en". Among tables with
            // the same code the first is taken.
            if (table->LanguageCode == *defaultCode) {
                store->_default = table;
                break;
            }
        }
        // A missing default does not reject the store: its tables can still be found by language.
        if (!store->_default)
            LogBadEntry(what, fmt::format("the default table \"{}\" is not among the localizations", *defaultCode));
    } else {
        LogBadEntry(what, "no \"Default\" table is named");
    }
    return store;
}

}  // namespace Korvashane::Engine::Localizations

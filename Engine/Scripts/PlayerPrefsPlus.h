#pragma once
// Typed values over the platform preference store, in fixed text formats that are the
// on-disk formats of every entry written through here:
//   boolean            integer entry, 1 or 0
//   64-bit integer     string entry, decimal text ("-" in front of negative values)
//   collection         string entry, every element's text followed by "|" ("a|b|")
// Every write saves the whole store at once, so the value survives a crash right after it.
// Readers skip empty pieces; a collection whose key is missing or empty reads as absent.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Platform/Storage/PreferenceStore.h"

namespace Korvashane::Engine {

class PlayerPrefsPlus {
public:
    static void SetBool(const std::string& key, bool value);
    // True exactly when the stored integer is 1.
    static bool GetBool(const std::string& key, bool defaultValue);

    static void SetLong(const std::string& key, std::int64_t value);
    // A missing key, or a text that is not a 64-bit integer, reads as the default.
    static std::int64_t GetLong(const std::string& key, std::int64_t defaultValue);

    static void Append(const std::string& key, std::string_view data);
    static void AppendLong(const std::string& key, std::int64_t data);
    static void AppendInt(const std::string& key, std::int32_t data);

    // Absent data deletes the key.
    static void SetArray(const std::string& key, const std::optional<std::vector<std::string>>& data);
    static void SetLongArray(const std::string& key, const std::optional<std::vector<std::int64_t>>& data);
    static void SetIntArray(const std::string& key, const std::optional<std::vector<std::int32_t>>& data);
    template <typename C>
        requires(!std::is_same_v<std::remove_cvref_t<C>, std::nullopt_t>)
    static void SetLongArray(const std::string& key, const C& data) {
        SetLongArray(key, std::optional<std::vector<std::int64_t>>(std::vector<std::int64_t>(data.begin(), data.end())));
    }

    // The text SetArray would store.
    static std::string ConvertArrayIntoString(const std::vector<std::string>& data);
    static std::string ConvertArrayIntoString(const std::vector<std::int64_t>& data);
    static std::string ConvertArrayIntoString(const std::vector<std::int32_t>& data);

    static std::optional<std::vector<std::string>> GetStringList(const std::string& key);
    static std::optional<std::set<std::string>> GetStringSet(const std::string& key);
    // A piece that is not a number of that width counts as 0.
    static std::optional<std::vector<std::int64_t>> GetLongList(const std::string& key);
    static std::optional<std::set<std::int64_t>> GetLongSet(const std::string& key);
    static std::optional<std::vector<std::int32_t>> GetIntList(const std::string& key);
    static std::optional<std::set<std::int32_t>> GetIntSet(const std::string& key);

    // Text forms of the formats above, shared with readers of the same entries.
    static std::optional<std::int64_t> ParseLong(std::string_view text);
    static std::optional<std::int32_t> ParseInt(std::string_view text);
    static std::vector<std::string_view> SplitPieces(std::string_view text);

private:
    static Platform::Storage::PreferenceStore& Store();
};

}  // namespace Korvashane::Engine

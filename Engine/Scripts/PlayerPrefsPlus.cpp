/*
 * Turns booleans, 64-bit integers and collections into preference store entries and back. Setters
 * build the value, write it and save; collection getters go through ReadPieces and SplitPieces,
 * and the numeric ones then through Parse. Appending reads the current text, adds one element and
 * writes the whole text back. No state is held here: the shared store is fetched on each call.
 */
#include "Engine/Scripts/PlayerPrefsPlus.h"

#include <algorithm>
#include <charconv>

#include "Engine/Scripts/Logging/KVLog.h"

namespace Korvashane::Engine {
namespace {

constexpr char Separator = '|';

template <typename N>
std::string ToText(N value) {
    // The longest value, -9223372036854775808, takes 20 characters, so to_chars cannot run out of
    // room and its error can be ignored.
    char buffer[24];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)error;
    return std::string(buffer, end);
}

// Decimal text, with surrounding blanks and a leading "+" allowed as the stored texts of
// older builds may carry them.
template <typename N>
std::optional<N> Parse(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // from_chars rejects a leading plus, so one is dropped here: "+5" parses as 5, while "+-5"
    // keeps its plus and fails, as does a lone "+".
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    N value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12x" stops at the x, and "3000000000" overflows 32 bits;
    // both give no value rather than a partial one.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

template <typename C>
std::string Join(const C& data) {
    std::string text;
    for (const auto& element : data) {
        if constexpr (std::is_arithmetic_v<std::decay_t<decltype(element)>>) text += ToText(element);
        else text += element;
        // The separator also follows the last element, so Append can simply add to the end: {1, 2}
        // gives "1|2|". An empty collection gives an empty text, which reads back as absent.
        text += Separator;
    }
    return text;
}

// The format has no escape: such an element reads back as several. Written as given (the
// format is shared with older builds), but said loudly.
void WarnOfSeparator(const std::string& key, std::string_view element) {
    if (element.find(Separator) == std::string_view::npos) return;
    Logging::KVLog::LogError("PlayerPrefsPlus: an element stored under '" + key +
                             "' contains the separator '|' and will read back split");
}

// The pieces are views into storage, so the caller must keep storage alive and unchanged while
// using them. A text of separators alone, such as "|", gives an empty list rather than an absent
// one.
std::optional<std::vector<std::string_view>> ReadPieces(const std::string& key, std::string& storage) {
    storage = Platform::Storage::PreferenceStore::Instance().GetString(key, "");
    if (storage.empty()) return std::nullopt;
    return PlayerPrefsPlus::SplitPieces(storage);
}

template <typename N, typename Out>
std::optional<Out> ReadNumbers(const std::string& key) {
    std::string storage;
    auto pieces = ReadPieces(key, storage);
    if (!pieces) return std::nullopt;
    Out out;
    // A bad piece keeps its place as 0: "7|x|7|" gives the list {7, 0, 7} and the set {0, 7}. The
    // end position appends to a vector and is a mere hint to a set.
    for (auto piece : *pieces) out.insert(out.end(), Parse<N>(piece).value_or(0));
    return out;
}

}  // namespace

Platform::Storage::PreferenceStore& PlayerPrefsPlus::Store() { return Platform::Storage::PreferenceStore::Instance(); }

void PlayerPrefsPlus::SetBool(const std::string& key, bool value) {
    Store().SetInt(key, value ? 1 : 0);
    Store().Save();
}

bool PlayerPrefsPlus::GetBool(const std::string& key, bool defaultValue) {
    // Comparing with 1 makes a stored 2 read as false even when the default is true.
    return Store().GetInt(key, defaultValue ? 1 : 0) == 1;
}

void PlayerPrefsPlus::SetLong(const std::string& key, std::int64_t value) {
    Store().SetString(key, ToText(value));
    Store().Save();
}

std::int64_t PlayerPrefsPlus::GetLong(const std::string& key, std::int64_t defaultValue) {
    // The default travels as text and parses back to itself; value_or below covers stored text
    // that does not parse.
    auto text = Store().GetString(key, ToText(defaultValue));
    return ParseLong(text).value_or(defaultValue);
}

void PlayerPrefsPlus::Append(const std::string& key, std::string_view data) {
    WarnOfSeparator(key, data);
    auto text = Store().GetString(key, "");
    text.append(data);
    text += Separator;
    Store().SetString(key, text);
    Store().Save();
}

void PlayerPrefsPlus::AppendLong(const std::string& key, std::int64_t data) { Append(key, ToText(data)); }

void PlayerPrefsPlus::AppendInt(const std::string& key, std::int32_t data) { Append(key, ToText(data)); }

void PlayerPrefsPlus::SetArray(const std::string& key, const std::optional<std::vector<std::string>>& data) {
    if (data)
        for (const auto& element : *data) WarnOfSeparator(key, element);
    if (!data) Store().DeleteKey(key);
    else Store().SetString(key, ConvertArrayIntoString(*data));
    Store().Save();
}

void PlayerPrefsPlus::SetLongArray(const std::string& key, const std::optional<std::vector<std::int64_t>>& data) {
    if (!data) Store().DeleteKey(key);
    else Store().SetString(key, ConvertArrayIntoString(*data));
    Store().Save();
}

void PlayerPrefsPlus::SetIntArray(const std::string& key, const std::optional<std::vector<std::int32_t>>& data) {
    if (!data) Store().DeleteKey(key);
    else Store().SetString(key, ConvertArrayIntoString(*data));
    Store().Save();
}

std::string PlayerPrefsPlus::ConvertArrayIntoString(const std::vector<std::string>& data) { return Join(data); }
std::string PlayerPrefsPlus::ConvertArrayIntoString(const std::vector<std::int64_t>& data) { return Join(data); }
std::string PlayerPrefsPlus::ConvertArrayIntoString(const std::vector<std::int32_t>& data) { return Join(data); }

std::optional<std::vector<std::string>> PlayerPrefsPlus::GetStringList(const std::string& key) {
    std::string storage;
    auto pieces = ReadPieces(key, storage);
    if (!pieces) return std::nullopt;
    // Copies the pieces into strings, because storage ends with this function.
    return std::vector<std::string>(pieces->begin(), pieces->end());
}

std::optional<std::set<std::string>> PlayerPrefsPlus::GetStringSet(const std::string& key) {
    std::string storage;
    auto pieces = ReadPieces(key, storage);
    if (!pieces) return std::nullopt;
    return std::set<std::string>(pieces->begin(), pieces->end());
}

std::optional<std::vector<std::int64_t>> PlayerPrefsPlus::GetLongList(const std::string& key) {
    return ReadNumbers<std::int64_t, std::vector<std::int64_t>>(key);
}
std::optional<std::set<std::int64_t>> PlayerPrefsPlus::GetLongSet(const std::string& key) {
    return ReadNumbers<std::int64_t, std::set<std::int64_t>>(key);
}
std::optional<std::vector<std::int32_t>> PlayerPrefsPlus::GetIntList(const std::string& key) {
    return ReadNumbers<std::int32_t, std::vector<std::int32_t>>(key);
}
std::optional<std::set<std::int32_t>> PlayerPrefsPlus::GetIntSet(const std::string& key) {
    return ReadNumbers<std::int32_t, std::set<std::int32_t>>(key);
}

std::optional<std::int64_t> PlayerPrefsPlus::ParseLong(std::string_view text) { return Parse<std::int64_t>(text); }
std::optional<std::int32_t> PlayerPrefsPlus::ParseInt(std::string_view text) { return Parse<std::int32_t>(text); }

// A last piece without a separator still counts: "a|b" and "a|b|" both give a and b. The views
// point into the caller's text and must not outlive it.
std::vector<std::string_view> PlayerPrefsPlus::SplitPieces(std::string_view text) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        auto at = text.find(Separator);
        auto piece = text.substr(0, at);
        if (!piece.empty()) pieces.push_back(piece);
        if (at == std::string_view::npos) break;
        text.remove_prefix(at + 1);
    }
    return pieces;
}

}  // namespace Korvashane::Engine

#pragma once
// The one way outside JSON text (files, assets, stored documents, what a device sends) is
// read. Nesting past MaxDepth or text past MaxBytes is refused before anything recurses over
// it, so a hostile file cannot exhaust the stack of whoever walks, copies or prints the
// result. The cost is linear in the text, for ordered documents too (an object with many
// keys does not search its keys once per key). Messages about a bad value quote at most a
// short excerpt of it.
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Platform::Storage {

struct JsonLimits {
    static constexpr std::size_t MaxDepth = 64;
    static constexpr std::size_t MaxBytes = 32u * 1024u * 1024u;
    static constexpr std::size_t ExcerptLength = 48;
    // A parser's message quotes the token it stopped at; it is cut to this much.
    static constexpr std::size_t ErrorLength = 200;

    std::size_t maxDepth = MaxDepth;
    std::size_t maxBytes = MaxBytes;
};

// Raise Platform::FormatException whose message says what is wrong ("nested deeper than 64
// levels", "larger than ... bytes", the syntax error) without the text itself.
nlohmann::json ParseLimitedJson(std::string_view text, const JsonLimits& limits = {});
nlohmann::ordered_json ParseLimitedOrderedJson(std::string_view text, const JsonLimits& limits = {});

// At most `length` characters of the text, with "..." when cut (never in the middle of a
// UTF-8 sequence).
std::string TextExcerpt(std::string_view text, std::size_t length = JsonLimits::ExcerptLength);
// A short description of a value for a log line: scalars as written (strings cut),
// containers by kind and size.
std::string JsonExcerpt(const nlohmann::json& value);
std::string JsonExcerpt(const nlohmann::ordered_json& value);

}  // namespace Platform::Storage

#pragma once
// The JSON codec every stored and loaded document goes through. Documents are ordered:
// a file read and written back keeps its key order.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "Platform/Storage/Files.h"

namespace Platform::Storage {

// Parses a whole document within JsonLimits. A syntax error or a passed limit is logged as a
// warning naming `what` (a file or asset name, for the reader of the log) and answers none;
// it never throws.
std::optional<nlohmann::ordered_json> ParseJson(std::string_view text, std::string_view what = "JSON text");

// Compact text: no spaces, key order kept, UTF-8 written as is (not escaped). Invalid UTF-8
// in a string is written as U+FFFD rather than failing the whole document.
std::string DumpCompact(const nlohmann::ordered_json& document);
std::string DumpCompact(const nlohmann::json& document);
// Indented by four spaces, for files people read.
std::string DumpIndented(const nlohmann::ordered_json& document);

}  // namespace Platform::Storage

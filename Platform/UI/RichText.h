#pragma once
// The rich-text tags of UI texts: <b>...</b>, <color=#RRGGBB[AA]>...</color> (also a few
// colour names) and <size=N>...</size>. Anything that is not a well-formed tag is text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/Color.h"

namespace Platform::UI {

struct TextRun {
    std::string text;
    bool bold = false;
    std::optional<Color> color;
    std::optional<int> size;
    bool operator==(const TextRun&) const = default;
};

class RichText {
public:
    static std::vector<TextRun> Parse(std::string_view text);
    // The text without its tags.
    static std::string Strip(std::string_view text);
};

}  // namespace Platform::UI

/*
 * Turns tagged text into runs of equal style in a single pass from left to right. Each kind of tag
 * has its own stack, so nested tags fall back to the outer value when closed, and different kinds
 * may overlap. Text gathers in a buffer that is flushed with the current style just before a tag
 * changes it.
 */
#include "Platform/UI/RichText.h"

#include <charconv>

namespace Platform::UI {
namespace {

std::optional<Color> NamedColor(std::string_view name) {
    if (name == "white") return Color::White();
    if (name == "black") return Color::Black();
    if (name == "red") return Color(1, 0, 0);
    if (name == "green") return Color(0, 0.5f, 0);
    if (name == "blue") return Color(0, 0, 1);
    if (name == "yellow") return Color(1, 0.92f, 0.016f);
    if (name == "orange") return Color(1, 0.65f, 0);
    return std::nullopt;
}

// Strips one pair of matching quotes; unpaired or mixed quotes stay and make the value fail later.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
    return v;
}

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text) {
    std::vector<TextRun> runs;
    std::vector<bool> bold;
    std::vector<Color> colors;
    std::vector<int> sizes;
    std::string current;
    // Closes the buffered text as a run in the style now on top of the stacks. It has to be called
    // before a push or pop, or the text would get the new style.
    auto flush = [&] {
        if (current.empty()) return;
        TextRun run;
        run.text = std::move(current);
        run.bold = !bold.empty();
        if (!colors.empty()) run.color = colors.back();
        if (!sizes.empty()) run.size = sizes.back();
        // Joins neighbours of equal style, so "a<b></b>b" gives the single run "ab".
        if (!runs.empty() && runs.back().bold == run.bold && runs.back().color == run.color &&
            runs.back().size == run.size)
            runs.back().text += run.text;
        else
            runs.push_back(std::move(run));
        current.clear();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            auto close = text.find('>', i);
            if (close != std::string_view::npos) {
                auto tag = text.substr(i + 1, close - i - 1);
                bool handled = true;
                if (tag == "b") {
                    flush();
                    // Only the depth matters here: bold lasts until each opened tag is closed, or
                    // to the end of the text.
                    bold.push_back(true);
                } else if (tag == "/b" && !bold.empty()) {
                    flush();
                    bold.pop_back();
                } else if (tag.starts_with("color=")) {
                    auto value = Unquote(tag.substr(6));
                    // An unknown name or a bad hex value leaves the tag in the text as written.
                    auto color = value.starts_with("#") ? Color::FromHex(value) : NamedColor(value);
                    if (color) {
                        flush();
                        colors.push_back(*color);
                    } else {
                        handled = false;
                    }
                } else if (tag == "/color" && !colors.empty()) {
                    flush();
                    colors.pop_back();
                } else if (tag.starts_with("size=")) {
                    auto value = Unquote(tag.substr(5));
                    int size = 0;
                    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
                    // The number must fill the whole value, so "12px" is refused, as are 0,
                    // negative sizes and sizes above 1000.
                    if (ec == std::errc() && end == value.data() + value.size() && size > 0 && size <= 1000) {
                        flush();
                        sizes.push_back(size);
                    } else {
                        handled = false;
                    }
                } else if (tag == "/size" && !sizes.empty()) {
                    flush();
                    sizes.pop_back();
                } else {
                    handled = false;
                }
                if (handled) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // Takes just one character, even after a refused tag, so a real tag further on is still
        // found: in "1 < 2 <b>x</b>" the first "<" becomes text and the <b> still works.
        current += text[i++];
    }
    flush();
    return runs;
}

std::string RichText::Strip(std::string_view text) {
    std::string out;
    for (auto& run : Parse(text)) out += run.text;
    return out;
}

}  // namespace Platform::UI

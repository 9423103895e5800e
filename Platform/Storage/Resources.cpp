/*
 * Turns a resource path into a real file below one root folder and reads it as text, bytes or
 * JSON. Each load goes through Resolve, which first checks the path's text, then compares the
 * file's canonical location with the canonical root. The chosen root sits behind a mutex and is
 * looked up anew for each resolve, so SetRoot takes effect with the next call.
 */
#include "Platform/Storage/Resources.h"

#include <array>
#include <cstdlib>
#include <mutex>
#include <system_error>

#include "Platform/Core/Log.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Json.h"

#ifndef TESSALINE_ASSETS_DIR
#define TESSALINE_ASSETS_DIR "Assets/Resources"
#endif

namespace Platform::Storage {
namespace {

using namespace std::string_view_literals;

// The order decides between files that share a stem: with "a.json" and "a.txt" both present, "a"
// means "a.json".
constexpr std::array DefaultExtensionList{".json"sv, ".txt"sv,  ".bytes"sv, ".csv"sv, ".xml"sv, ".yaml"sv,
                                          ".png"sv,  ".jpg"sv,  ".jpeg"sv,  ".wav"sv, ".ogg"sv, ".mp3"sv,
                                          ".ttf"sv,  ".otf"sv,  ".db"sv,    ".sqlite"sv};

struct RootState {
    std::mutex mutex;
    std::filesystem::path root;
};

RootState& State() {
    // Built on first use, so a call made while other statics are still being initialised finds it
    // ready.
    static RootState state;
    return state;
}

void Refuse(std::string_view path, std::string_view reason) {
    Log::Warning("Resource path '" + std::string(path) + "' refused: " + std::string(reason));
}

// The lexical checks: the path must stay below the root whatever the file system holds.
bool IsAcceptable(std::string_view path) {
    if (path.empty()) {
        Refuse(path, "empty");
        return false;
    }
    // C file functions stop at a NUL, so "a\0b" would open "a" instead of the name that was
    // checked.
    if (path.find('\0') != std::string_view::npos) {
        Refuse(path, "it contains a NUL character");
        return false;
    }
    if (path.front() == '/') {
        Refuse(path, "absolute paths are not resources");
        return false;
    }
    if (path.find('\\') != std::string_view::npos) {
        Refuse(path, "backslashes are not separators of resource paths");
        return false;
    }
    // Compares whole segments: "a/../b" splits into "a", ".." and "b" and is refused, while "a..b"
    // passes.
    std::size_t start = 0;
    while (start <= path.size()) {
        // For the last segment find answers npos; the minimum cuts it to the path's end, and start
        // then passes the size and ends the loop.
        const auto end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == "..") {
            Refuse(path, "'..' leaves the resource folder");
            return false;
        }
        start = end + 1;
    }
    return true;
}

// Goes component by component, because a plain text prefix would place "/data/res2" inside
// "/data/res". Both paths must be canonical for the comparison to mean anything.
bool IsInside(const std::filesystem::path& candidate, const std::filesystem::path& root) {
    auto c = candidate.begin();
    for (auto r = root.begin(); r != root.end(); ++r, ++c) {
        if (r->empty()) continue;  // a trailing separator of the root
        if (c == candidate.end() || *c != *r) return false;
    }
    return true;
}

// The real file behind `candidate`, when it is a regular file inside the real root.
std::optional<std::filesystem::path> Confined(std::string_view path, const std::filesystem::path& candidate,
                                              const std::filesystem::path& realRoot) {
    std::error_code ec;
    // A missing candidate is no error and logs nothing, so Resolve can go on to the next
    // extension.
    if (!std::filesystem::is_regular_file(candidate, ec)) return std::nullopt;
    // Resolves symbolic links, so a link below the root is judged by where it leads.
    auto real = std::filesystem::canonical(candidate, ec);
    if (ec) return std::nullopt;
    if (!IsInside(real, realRoot)) {
        Refuse(path, "it leads outside the resource folder");
        return std::nullopt;
    }
    return real;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    return text.substr(0, bom.size()) == bom ? text.substr(bom.size()) : text;
}

}  // namespace

std::span<const std::string_view> Resources::DefaultExtensions() { return DefaultExtensionList; }

std::filesystem::path Resources::Root() {
    {
        auto& state = State();
        std::lock_guard lock(state.mutex);
        // An empty root means none was set. The copy is made while the lock is held.
        if (!state.root.empty()) return state.root;
    }
    // A variable that is set but empty counts as not set.
    if (const char* env = std::getenv("TESSALINE_ASSETS"); env && *env) return env;
    return TESSALINE_ASSETS_DIR;
}

void Resources::SetRoot(const std::filesystem::path& root) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.root = root;
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path,
                                                        std::span<const std::string_view> extensions) {
    if (!IsAcceptable(path)) return std::nullopt;
    const auto root = Root();
    std::error_code ec;
    const auto realRoot = std::filesystem::canonical(root, ec);
    if (ec) {
        Log::Warning("The resource folder '" + root.string() + "' cannot be opened: " + ec.message());
        return std::nullopt;
    }
    // Joining with an absolute path would replace the root altogether; IsAcceptable has already
    // refused a leading '/'.
    const auto base = realRoot / std::filesystem::path(std::string(path));
    if (auto exact = Confined(path, base, realRoot)) return exact;
    for (auto extension : extensions) {
        auto candidate = base;
        // Appends rather than replaces, so "Level 1.2" becomes "Level 1.2.json" and not "Level
        // 1.json".
        candidate += std::string(extension);
        if (auto found = Confined(path, candidate, realRoot)) return found;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path) {
    return Resolve(path, DefaultExtensions());
}

// Logs the same warnings as Resolve when the path is refused.
bool Resources::Exists(std::string_view path) { return Resolve(path).has_value(); }

std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto file = Resolve(path);
    if (!file) return std::nullopt;
    auto content = ReadFile(*file);
    if (!content) {
        Log::Warning("Resource '" + std::string(path) + "' could not be read");
        return std::nullopt;
    }
    const auto text = WithoutByteOrderMark(*content);
    // The sizes differ only when a mark was cut off. The view points into the content, so the text
    // is copied out before that goes away.
    if (text.size() != content->size()) return std::string(text);
    return content;
}

std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(std::string_view path) {
    auto file = Resolve(path);
    if (!file) return std::nullopt;
    auto content = ReadFileBytes(*file);
    if (!content) Log::Warning("Resource '" + std::string(path) + "' could not be read");
    return content;
}

// Reads through LoadText, so the parser never meets a byte order mark.
std::optional<nlohmann::ordered_json> Resources::LoadJson(std::string_view path) {
    auto text = LoadText(path);
    if (!text) return std::nullopt;
    return ParseJson(*text, "resource '" + std::string(path) + "'");
}

}  // namespace Platform::Storage

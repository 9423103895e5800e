#include "Platform/Cloud/SecurityRules.h"

#include <optional>
#include <string_view>

#include "Platform/Cloud/Fields.h"

namespace Platform::Cloud {
namespace {

std::vector<std::string_view> Split(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        auto slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

// What a rule's placeholders stand for: the signed-in user, and for a write the document as
// it would be stored.
struct Subject {
    const std::string& uid;
    const MapValue* document;
};

constexpr std::string_view DataPrefix = "{data.";

// The pattern text with its placeholders filled in; none when a placeholder has no value.
std::optional<std::string> Expand(std::string_view pattern, const Subject& subject) {
    std::string expanded;
    for (std::size_t i = 0; i < pattern.size();) {
        if (pattern.substr(i, 5) == "{uid}") {
            expanded += subject.uid;
            i += 5;
        } else if (pattern.substr(i, DataPrefix.size()) == DataPrefix) {
            auto close = pattern.find('}', i);
            if (close == std::string_view::npos || !subject.document) return std::nullopt;
            auto field = pattern.substr(i + DataPrefix.size(), close - i - DataPrefix.size());
            const Value* value = Fields::Find(*subject.document, field);
            if (!value || value->Kind() != ValueKind::String || value->AsString().empty())
                return std::nullopt;
            expanded += value->AsString();
            i = close + 1;
        } else {
            expanded += pattern[i++];
        }
    }
    return expanded;
}

// One pattern segment against one path segment; at most one "*" per segment. The wildcard
// is found before the placeholders are filled in, so a user id or a field holding "*" is
// only ever text.
bool SegmentMatches(std::string_view pattern, std::string_view segment, const Subject& subject) {
    auto star = pattern.find('*');
    if (star == std::string_view::npos) {
        auto whole = Expand(pattern, subject);
        return whole && *whole == segment;
    }
    auto head = Expand(pattern.substr(0, star), subject);
    auto tail = Expand(pattern.substr(star + 1), subject);
    return head && tail && segment.size() >= head->size() + tail->size() &&
           segment.substr(0, head->size()) == *head && segment.substr(segment.size() - tail->size()) == *tail;
}

// `anyLast`: the path's last segment stands for every possible document id, so only a
// pattern segment that accepts any id matches it.
bool PathMatches(const std::vector<std::string_view>& pattern, const std::vector<std::string_view>& path,
                 bool anyLast, const Subject& subject) {
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == "**") return true;
        if (i >= path.size()) return false;
        bool last = i + 1 == path.size();
        if (anyLast && last) {
            if (pattern[i] != "*") return false;
        } else if (!SegmentMatches(pattern[i], path[i], subject)) {
            return false;
        }
    }
    return pattern.size() == path.size();
}

}  // namespace

SecurityRules SecurityRules::Default() {
    return SecurityRules({
        {"vesk_users/{uid}", Access::ReadWrite},
        {"vesk_users/{uid}/**", Access::ReadWrite},
        {"vesk_tournaments/*", Access::Read},
        {"vesk_tournaments_seasons/*", Access::Read},
        {"vesk_tournaments_seasons_players/*", Access::Read},
        {"vesk_tournaments_seasons_players/{data.season_id}-{uid}", Access::Write},
    });
}

SecurityRules SecurityRules::AllowAll() { return SecurityRules({{"**", Access::ReadWrite}}); }

bool SecurityRules::Allows(Access wanted, const std::string& path, bool anyLastSegment,
                           const std::string& uid, const MapValue* document) const {
    if (uid.empty()) return false;
    auto segments = Split(path);
    const Subject subject{uid, document};
    for (const auto& rule : _rules) {
        if ((static_cast<int>(rule.access) & static_cast<int>(wanted)) == 0) continue;
        if (PathMatches(Split(rule.pattern), segments, anyLastSegment, subject)) return true;
    }
    return false;
}

bool SecurityRules::CanReadDocument(const std::string& documentPath, const std::string& uid) const {
    return Allows(Access::Read, documentPath, false, uid, nullptr);
}

bool SecurityRules::CanWriteDocument(const std::string& documentPath, const MapValue& document,
                                     const std::string& uid) const {
    return Allows(Access::Write, documentPath, false, uid, &document);
}

bool SecurityRules::CanListCollection(const std::string& collectionPath, const std::string& uid) const {
    return Allows(Access::Read, collectionPath + "/*", true, uid, nullptr);
}

}  // namespace Platform::Cloud

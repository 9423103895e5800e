#include "Platform/Cloud/SecurityRules.h"

#include <string_view>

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

std::string ExpandUid(std::string_view pattern, const std::string& uid) {
    std::string expanded;
    for (std::size_t i = 0; i < pattern.size();) {
        if (pattern.substr(i, 5) == "{uid}") {
            expanded += uid;
            i += 5;
        } else {
            expanded += pattern[i++];
        }
    }
    return expanded;
}

// One pattern segment against one path segment; at most one "*" per segment. The wildcard
// is found before the user id goes in, so an id holding "*" is only ever text.
bool SegmentMatches(std::string_view pattern, std::string_view segment, const std::string& uid) {
    auto star = pattern.find('*');
    if (star == std::string_view::npos) return ExpandUid(pattern, uid) == segment;
    std::string head = ExpandUid(pattern.substr(0, star), uid);
    std::string tail = ExpandUid(pattern.substr(star + 1), uid);
    return segment.size() >= head.size() + tail.size() && segment.substr(0, head.size()) == head &&
           segment.substr(segment.size() - tail.size()) == tail;
}

// `anyLast`: the path's last segment stands for every possible document id, so only a
// pattern segment that accepts any id matches it.
bool PathMatches(const std::vector<std::string_view>& pattern, const std::vector<std::string_view>& path, bool anyLast,
                 const std::string& uid) {
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == "**") return true;
        if (i >= path.size()) return false;
        bool last = i + 1 == path.size();
        if (anyLast && last) {
            if (pattern[i] != "*") return false;
        } else if (!SegmentMatches(pattern[i], path[i], uid)) {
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
        {"vesk_tournaments_seasons_players/*-{uid}", Access::Write},
    });
}

SecurityRules SecurityRules::AllowAll() { return SecurityRules({{"**", Access::ReadWrite}}); }

bool SecurityRules::Allows(Access wanted, const std::string& path, bool anyLastSegment, const std::string& uid) const {
    if (uid.empty()) return false;
    auto segments = Split(path);
    for (const auto& rule : _rules) {
        if ((static_cast<int>(rule.access) & static_cast<int>(wanted)) == 0) continue;
        if (PathMatches(Split(rule.pattern), segments, anyLastSegment, uid)) return true;
    }
    return false;
}

bool SecurityRules::CanReadDocument(const std::string& documentPath, const std::string& uid) const {
    return Allows(Access::Read, documentPath, false, uid);
}

bool SecurityRules::CanWriteDocument(const std::string& documentPath, const std::string& uid) const {
    return Allows(Access::Write, documentPath, false, uid);
}

bool SecurityRules::CanListCollection(const std::string& collectionPath, const std::string& uid) const {
    return Allows(Access::Read, collectionPath + "/*", true, uid);
}

}  // namespace Platform::Cloud

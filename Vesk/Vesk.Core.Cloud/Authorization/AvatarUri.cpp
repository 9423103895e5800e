/*
 * Splits an absolute URL into scheme with authority, path, query and fragment, and joins them
 * again after a rule has changed the path or query. The parts are kept as written; decoding and
 * encoding happen only in ParseQuery and BuildQuery, which a rule calls to edit single parameters.
 */
#include "Vesk/Vesk.Core.Cloud/Authorization/AvatarUri.h"

#include <cctype>

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Core::Cloud {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Decode(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            // "%41" gives 4 * 16 + 1 = 65, the letter A.
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            // A broken escape such as "%4" or "%zz" also lands here and is kept as written.
            out += c;
        }
    }
    return out;
}

std::string Encode(const std::string& text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    // Unsigned, because isalnum must not get a negative value and the shift below indexes Hex.
    // Text is escaped byte by byte: 0xC3 becomes "%C3".
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += Hex[c >> 4];
            out += Hex[c & 15];
        }
    }
    return out;
}

}  // namespace

AvatarUri::AvatarUri(const std::string& text) {
    auto schemeEnd = text.find("://");
    if (schemeEnd == std::string::npos || schemeEnd == 0) throw Platform::FormatException("Invalid URI: '" + text + "'");
    auto rest = text.find_first_of("/?#", schemeEnd + 3);
    _schemeAndAuthority = text.substr(0, rest);
    if (_schemeAndAuthority.size() == schemeEnd + 3) throw Platform::FormatException("Invalid URI: '" + text + "'");
    // A URL without a path has the root path, so rules that edit the path keep the host intact.
    _path.assign(1, '/');
    if (rest == std::string::npos) return;
    std::string tail = text.substr(rest);
    // The fragment is cut off before the query is sought, since a "?" after "#" belongs to it:
    // "/p?a=1#x?y" has the query "a=1" and the fragment "x?y".
    if (auto hash = tail.find('#'); hash != std::string::npos) {
        _fragment = tail.substr(hash + 1);
        _hasFragment = true;
        tail.resize(hash);
    }
    if (auto question = tail.find('?'); question != std::string::npos) {
        _query = tail.substr(question + 1);
        _hasQuery = true;
        tail.resize(question);
    }
    if (!tail.empty()) _path = tail;
}

std::string AvatarUri::ToString() const {
    std::string text = _schemeAndAuthority + (_path.empty() || _path.front() != '/' ? "/" + _path : _path);
    // The flag keeps a bare "?" from the parsed text; the second test shows a query set on a URL
    // that had none.
    if (_hasQuery || !_query.empty()) text += "?" + _query;
    if (_hasFragment) text += "#" + _fragment;
    return text;
}

std::vector<std::pair<std::string, std::string>> AvatarUri::ParseQuery(const std::string& query) {
    std::vector<std::pair<std::string, std::string>> pairs;
    std::size_t start = 0;
    // An empty query or a trailing "&" gives one more pass with an empty part, which is skipped;
    // start then passes the size and the loop ends.
    while (start <= query.size()) {
        auto amp = query.find('&', start);
        if (amp == std::string::npos) amp = query.size();
        auto part = query.substr(start, amp - start);
        if (!part.empty()) {
            auto eq = part.find('=');
            // Split at the first "=" and only then decoded, so "a=b=c" gives "a" and "b=c", and an
            // escaped "%3D" or "%26" does not separate anything.
            if (eq == std::string::npos)
                pairs.emplace_back(Decode(part), "");
            else
                pairs.emplace_back(Decode(part.substr(0, eq)), Decode(part.substr(eq + 1)));
        }
        start = amp + 1;
    }
    return pairs;
}

// Not an exact inverse of ParseQuery: a name without "=" comes back as "name=", and "%20" as "+".
std::string AvatarUri::BuildQuery(const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::string query;
    for (const auto& [name, value] : pairs) {
        if (!query.empty()) query += '&';
        query += Encode(name) + "=" + Encode(value);
    }
    return query;
}

}  // namespace Korvashane::Vesk::Core::Cloud

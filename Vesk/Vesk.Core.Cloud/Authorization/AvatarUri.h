#pragma once
// The parts of an absolute URL that the avatar rules rewrite. Parsing refuses text that is
// not an absolute URL with FormatException.
#include <string>
#include <utility>
#include <vector>

namespace Korvashane::Vesk::Core::Cloud {

class AvatarUri {
public:
    explicit AvatarUri(const std::string& text);

    std::string Path() const { return _path; }
    void SetPath(std::string path) { _path = std::move(path); }
    // The query without "?", as written.
    const std::string& Query() const { return _query; }
    void SetQuery(std::string query) { _query = std::move(query); }
    std::string ToString() const;

    // "a=1&b=x%20y" -> {{"a","1"},{"b","x y"}}, decoded; "+" is a space.
    static std::vector<std::pair<std::string, std::string>> ParseQuery(const std::string& query);
    // The pairs in the standard URL-encoded form.
    static std::string BuildQuery(const std::vector<std::pair<std::string, std::string>>& pairs);

private:
    std::string _schemeAndAuthority;  // "https://host:port"
    std::string _path;
    std::string _query;
    bool _hasQuery = false;
    std::string _fragment;
    bool _hasFragment = false;
};

}  // namespace Korvashane::Vesk::Core::Cloud

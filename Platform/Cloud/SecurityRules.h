#pragma once
// Who may read and write which documents, as a cloud's security rules decide it.
// A rule is a document path pattern and the access it grants. Pattern segments:
//   a literal ("users"); "*" (any one segment); "**" (the rest of the path, zero or more
//   segments); "{uid}" (exactly the signed-in user's id); "{data.<field>}" (exactly the text
//   of that field of the document as the write would leave it; never matched by a read, nor
//   when the field is absent, empty or not text); and a segment that mixes text, one "*" and
//   those, such as "*-{uid}" (any text, then "-" and the user's id).
// Nobody who is not signed in gets any access.
#include <string>
#include <vector>

#include "Platform/Cloud/Value.h"

namespace Platform::Cloud {

enum class Access { Read = 1, Write = 2, ReadWrite = 3 };

struct SecurityRule {
    std::string pattern;
    Access access;
};

class SecurityRules {
public:
    SecurityRules() = default;
    explicit SecurityRules(std::vector<SecurityRule> rules) : _rules(std::move(rules)) {}

    // The game's cloud: each user owns its user document and everything below it; the
    // tournament collections are shared for reading, and a player writes only its own
    // season entry, named "<season>-<uid>" with the season the entry itself holds in
    // "season_id" (so no player writes an entry a leaderboard would take for another's).
    static SecurityRules Default();
    // Everything allowed to a signed-in user; for tools that administer the emulator.
    static SecurityRules AllowAll();

    bool CanReadDocument(const std::string& documentPath, const std::string& uid) const;
    // `document`: the fields the document would hold once written (merged with the stored
    // ones for a merge write).
    bool CanWriteDocument(const std::string& documentPath, const MapValue& document,
                          const std::string& uid) const;
    // A query over a collection must be allowed for any document it could return.
    bool CanListCollection(const std::string& collectionPath, const std::string& uid) const;

private:
    bool Allows(Access wanted, const std::string& path, bool anyLastSegment, const std::string& uid,
                const MapValue* document) const;

    std::vector<SecurityRule> _rules;
};

}  // namespace Platform::Cloud

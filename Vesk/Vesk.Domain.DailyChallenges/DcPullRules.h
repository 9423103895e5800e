#pragma once
// What a pull may copy into the database. A cloud document is trusted for its own user
// only: one that names another owner is skipped with a warning. A local row that is dirty
// holds changes not pushed yet, so no pull replaces it.
#include <optional>
#include <string>

namespace Korvashane::Vesk::Domain::DailyChallenges {

class DcPullRules {
public:
    // False, after a warning, when the document names another user than the one pulled for.
    static bool IsOwnedBy(const std::string& ownerId, const std::string& userId,
                          const std::string& documentKind);

    template <typename Row>
    static bool MayReplace(const std::optional<Row>& localRow) {
        return !localRow || !localRow->IsDirty();
    }
};

}  // namespace Korvashane::Vesk::Domain::DailyChallenges

#pragma once
// What a pull may copy into the database. A cloud document is trusted for its own user
// only: one that names another owner is skipped with a warning. A local row that is dirty
// holds changes not pushed yet, so a pull does not replace it, except where the cloud holds
// the greater of a value that only grows (the callers decide that). A local row whose token
// fails is not the player's: it counts as absent.
#include <optional>
#include <string>

namespace Korvashane::Vesk::Domain::DailyChallenges {

class DcPullRules {
public:
    // False, after a warning, when the document names another user than the one pulled for.
    static bool IsOwnedBy(const std::string& ownerId, const std::string& userId,
                          const std::string& documentKind);

    template <typename Row, typename Authenticator>
    static bool IsPlayers(const std::optional<Row>& localRow, const Authenticator& authenticator) {
        return localRow && authenticator.IsAuthentic(*localRow);
    }
    template <typename Row, typename Authenticator>
    static bool MayReplace(const std::optional<Row>& localRow, const Authenticator& authenticator) {
        return !IsPlayers(localRow, authenticator) || !localRow->IsDirty();
    }
};

}  // namespace Korvashane::Vesk::Domain::DailyChallenges

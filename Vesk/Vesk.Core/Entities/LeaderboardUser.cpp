/*
 * Joins a user, a score and a position into one row whose identity is the user's id. The same user
 * at place 3 and later at place 1 gives equal rows with equal hashes, so a hash set keeps just the
 * one inserted first.
 */
#include "Vesk/Vesk.Core/Entities/LeaderboardUser.h"

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityHash.h"
#include "Vesk/Vesk.Core/Entities/EntityText.h"

namespace Korvashane::Vesk::Core::Entities {

LeaderboardUser::LeaderboardUser(Entities::User user, Properties::GamePropertyValue score,
                                 std::int32_t position)
    : _user(std::move(user)), _score(std::move(score)), _position(position) {}

bool LeaderboardUser::operator==(const LeaderboardUser& other) const {
    return _user.Id() == other._user.Id();
}

std::int32_t LeaderboardUser::GetHashCode() const {
    return EntityHash(0x0B8F8C01u).Add(_user.Id()).Value();
}

std::string LeaderboardUser::ToString() const {
    return EntityText::Quoted(_user, _score, _position);
}

}  // namespace Korvashane::Vesk::Core::Entities

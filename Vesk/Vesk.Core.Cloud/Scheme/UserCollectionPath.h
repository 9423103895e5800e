#pragma once
// The path of a collection below a user's own document.
#include <string>

#include "Vesk/Vesk.Core.Cloud/Storage/DocumentIds.h"

namespace Korvashane::Vesk::Core::Cloud::Scheme {

class UserCollectionPath {
public:
    static constexpr const char* UsersCollection = "vesk_users";

    // A user id that is empty or holds "/" would point into another user's documents.
    static std::string Of(const std::string& userId, const char* collection) {
        DocumentIds::Require(userId, "User id");
        return std::string(UsersCollection) + "/" + userId + "/" + collection;
    }
};

}  // namespace Korvashane::Vesk::Core::Cloud::Scheme

#pragma once
// What makes two pushes the same push, beyond their kind: the records they send.
#include <string>

#include "Vesk/Vesk.Domain/UserIdArgument.h"

namespace Korvashane::Vesk::Sync::LaneKeys {

inline std::string OfUser(const Domain::UserIdArgument& args) {
    return args.UserId();
}

}  // namespace Korvashane::Vesk::Sync::LaneKeys

/*
 * Contract for building a user type T from either of two backend records, a full profile or a bare
 * user; an implementer must support both.
 */
#pragma once
#include "Vesk/Vesk.Core/Entities/User.h"
#include "Vesk/Vesk.Core/Entities/UserProfile.h"

namespace Korvashane::Tessaline::Features::Game {

template <typename T>
class IVeskUserMapper {
public:
    virtual ~IVeskUserMapper() = default;
    virtual T Map(const Korvashane::Vesk::Core::Entities::UserProfile& profile) = 0;
    virtual T Map(const Korvashane::Vesk::Core::Entities::User& user) = 0;
};

}  // namespace Korvashane::Tessaline::Features::Game

/*
 * Turns backend user records into the game's TessalineUser. Both Map overloads end in Build, which
 * copies the fields and converts the Unix times; they differ only in where the statistics come
 * from.
 */
#pragma once
#include <memory>

#include "Scripts/Features/Game/Vesk/IVeskUserMapper.h"
#include "Scripts/Features/Game/Vesk/TessalineUser.h"
#include "Scripts/Features/Game/Vesk/TessalineUserGameStatisticsMapper.h"
#include "Vesk/Vesk.Core/Utils/UnixTime.h"

namespace Korvashane::Tessaline::Features::Game {

// The user's country is not carried over.
class TessalineVeskUserMapper : public IVeskUserMapper<TessalineUser> {
public:
    TessalineUser Map(const Korvashane::Vesk::Core::Entities::UserProfile& profile) override {
        // A statistics value that cannot be converted throws from here, so no user is returned
        // without them.
        return Build(profile.User(), _statisticsMapper->Map(profile.UserGameStatistics()));
    }
    TessalineUser Map(const Korvashane::Vesk::Core::Entities::User& user) override {
        // A bare user record brings no statistics here, so they are set to zeros; use the profile
        // overload when the counts matter.
        return Build(user, TessalineUserStatistics::Empty());
    }

private:
    static TessalineUser Build(const Korvashane::Vesk::Core::Entities::User& user,
                               TessalineUserStatistics statistics) {
        using Korvashane::Vesk::Core::UnixTime;
        // The update time goes before the creation time. Both pass through the same conversion, so
        // a mix-up would be easy to miss.
        return TessalineUser(user.Id(), user.Name(), user.Avatar(), UnixTime::GetDateTime(user.UpdatedAt()),
                             UnixTime::GetDateTime(user.CreatedAt()), statistics);
    }

    std::unique_ptr<ITessalineUserGameStatisticsMapper> _statisticsMapper =
        std::make_unique<TessalineUserGameStatisticsMapper>();
};

}  // namespace Korvashane::Tessaline::Features::Game

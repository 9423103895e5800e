/*
 * Rebuilds the cloud layer's profile as the entity, passing its four fields on without checking or
 * changing them.
 */
#pragma once
#include "Vesk/Vesk.Core.Cloud/Authorization/AuthProfile.h"
#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Core/Entities/CloudAuthProfile.h"

namespace Korvashane::Vesk::Data::Authorization {

class CloudAuthProfileMapper final : public Core::IMapper<Core::Cloud::AuthProfile, Core::Entities::CloudAuthProfile> {
public:
    Core::Entities::CloudAuthProfile Map(const Core::Cloud::AuthProfile& input) override {
        // The arguments are matched by position: user id, name, avatar, email.
        return Core::Entities::CloudAuthProfile(input.UserId(), input.Name(), input.Avatar(), input.Email());
    }
};

}  // namespace Korvashane::Vesk::Data::Authorization

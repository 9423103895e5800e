/*
 * Rebuilds the cloud layer's token as the entity, keeping the user id and translating the sign-in
 * method through the nested mapper.
 */
#pragma once
#include "Vesk/Vesk.Core.Cloud/Authorization/AuthToken.h"
#include "Vesk/Vesk.Data.Authorization/CloudAuthMethodMapper.h"
#include "Vesk/Vesk.Core/Entities/CloudAuthToken.h"

namespace Korvashane::Vesk::Data::Authorization {

class CloudAuthTokenMapper final : public Core::IMapper<Core::Cloud::AuthToken, Core::Entities::CloudAuthToken> {
public:
    Core::Entities::CloudAuthToken Map(const Core::Cloud::AuthToken& input) override {
        // A method the nested mapper refuses throws here, so no token is returned.
        return Core::Entities::CloudAuthToken(input.UserId(), _cloudAuthMethodMapper.Map(input.Method()));
    }

private:
    // Held by value, so this mapper can be made without arguments.
    CloudAuthMethodMapper _cloudAuthMethodMapper;
};

}  // namespace Korvashane::Vesk::Data::Authorization

/*
 * Ties a Facebook initializer to the gateway's lifetime: it is created and destroyed with the
 * gateway, which adds no operations.
 */
#pragma once
#include "Vesk/Vesk.Data.Facebook/FacebookInitializer.h"
#include "Vesk/Vesk.Data.Facebook/IFacebookGateway.h"

namespace Korvashane::Vesk::Data::Facebook {

class FacebookGateway final : public IFacebookGateway {
public:
    FacebookGateway() = default;

private:
    FacebookInitializer _facebookInitializer;
};

}  // namespace Korvashane::Vesk::Data::Facebook

#pragma once
// Sign-in with a Facebook account. It offers nothing yet: this build has no Facebook
// provider, so the framework signs in anonymously only.
namespace Korvashane::Vesk::Data::Facebook {

class IFacebookGateway {
public:
    virtual ~IFacebookGateway() = default;
};

}  // namespace Korvashane::Vesk::Data::Facebook

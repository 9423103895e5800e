#pragma once
// Sign-in with a Google account. It offers nothing yet: this build has no Google sign-in
// provider, so the framework signs in anonymously only.
namespace Korvashane::Vesk::Data::Google {

class IGoogleGateway {
public:
    virtual ~IGoogleGateway() = default;
};

}  // namespace Korvashane::Vesk::Data::Google

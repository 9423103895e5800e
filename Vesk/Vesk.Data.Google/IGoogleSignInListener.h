#pragma once
// Receives the outcome of a Google sign-in on the main thread. Sign-in by user name and
// password is deliberately not offered: credentials never pass through this layer.
#include <string>

namespace Korvashane::Vesk::Data::Google {

class IGoogleSignInListener {
public:
    virtual ~IGoogleSignInListener() = default;
    virtual void OnSignInFail(const std::string& reason) = 0;
    virtual void OnSignInResult(const std::string& token) = 0;
};

}  // namespace Korvashane::Vesk::Data::Google

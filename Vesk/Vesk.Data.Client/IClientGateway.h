#pragma once
// The user of this installation, kept in the one row of CLIENT.
#include <string>

namespace Korvashane::Vesk::Data::Client {

class IClientGateway {
public:
    virtual ~IClientGateway() = default;
    // The empty text when no user has been stored yet.
    virtual std::string GetUserId() = 0;
    // Replaces the user of the one row, creating it the first time.
    virtual void SetUserId(const std::string& userId) = 0;
};

}  // namespace Korvashane::Vesk::Data::Client

#pragma once
#include <string>

namespace Korvashane::Vesk::Domain::Users {

class PullUserGameProfileUseCaseArgs {
public:
    PullUserGameProfileUseCaseArgs() = default;
    PullUserGameProfileUseCaseArgs(std::string userId, bool encryptWithToken)
        : _userId(std::move(userId)), _encryptWithToken(encryptWithToken) {}

    const std::string& UserId() const { return _userId; }
    bool EncryptWithToken() const { return _encryptWithToken; }

private:
    std::string _userId;
    bool _encryptWithToken = false;
};

}  // namespace Korvashane::Vesk::Domain::Users

#pragma once
// A cloud profile to store locally; EncryptWithToken gives the stored statistics rows their
// integrity tokens (without, they never verify).
#include "Vesk/Vesk.Data.Users/Remote/RemoteUserProfile.h"

namespace Korvashane::Vesk::Domain::Users {

class SaveRemoteUserGameProfileUseCaseArgs {
public:
    SaveRemoteUserGameProfileUseCaseArgs() = default;
    SaveRemoteUserGameProfileUseCaseArgs(Data::Users::Remote::RemoteUserProfile remoteUserGameProfile,
                                         bool encryptWithToken)
        : _remoteUserGameProfile(std::move(remoteUserGameProfile)), _encryptWithToken(encryptWithToken) {}

    const Data::Users::Remote::RemoteUserProfile& RemoteUserGameProfile() const {
        return _remoteUserGameProfile;
    }
    bool EncryptWithToken() const { return _encryptWithToken; }

private:
    Data::Users::Remote::RemoteUserProfile _remoteUserGameProfile;
    bool _encryptWithToken = false;
};

}  // namespace Korvashane::Vesk::Domain::Users

#pragma once
// No operation of the framework needs the bare user documents yet.
namespace Korvashane::Vesk::Data::Users::Remote {

class IRemoteUsersRepository {
public:
    virtual ~IRemoteUsersRepository() = default;
};

}  // namespace Korvashane::Vesk::Data::Users::Remote

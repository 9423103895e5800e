#pragma once
// The game's entry to the users features; it offers no operation yet.
namespace Korvashane::Vesk::Features::Users {

class IUsersService {
public:
    virtual ~IUsersService() = default;
};

}  // namespace Korvashane::Vesk::Features::Users

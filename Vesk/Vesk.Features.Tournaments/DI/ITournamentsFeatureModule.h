#pragma once
namespace Korvashane::Vesk::Features::Tournaments::DI {

// The tournaments feature module; its service is not handed out.
class ITournamentsFeatureModule {
public:
    virtual ~ITournamentsFeatureModule() = default;
};

}  // namespace Korvashane::Vesk::Features::Tournaments::DI

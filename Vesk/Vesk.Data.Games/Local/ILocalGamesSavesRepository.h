#pragma once
// GAMES_SAVES: kept by the schema; no operation of the framework reads or writes it yet.
namespace Korvashane::Vesk::Data::Games::Local {

class ILocalGamesSavesRepository {
public:
    virtual ~ILocalGamesSavesRepository() = default;
};

}  // namespace Korvashane::Vesk::Data::Games::Local

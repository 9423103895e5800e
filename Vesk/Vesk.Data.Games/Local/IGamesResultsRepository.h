#pragma once
// GAMES_RESULTS: kept by the schema; no operation of the framework reads or writes it yet.
namespace Korvashane::Vesk::Data::Games::Local {

class IGamesResultsRepository {
public:
    virtual ~IGamesResultsRepository() = default;
};

}  // namespace Korvashane::Vesk::Data::Games::Local

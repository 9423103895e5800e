#pragma once
#include <string>
#include <vector>

namespace Korvashane::Vesk::Data::Games::Local {

class IGamesRepository {
public:
    virtual ~IGamesRepository() = default;
    // The id of every GAMES row, in table order.
    virtual std::vector<std::string> GetGames() = 0;
};

}  // namespace Korvashane::Vesk::Data::Games::Local

#pragma once
// The game's entry to the games features; it offers no operation yet.
namespace Korvashane::Vesk::Features::Games {

class IGamesService {
public:
    virtual ~IGamesService() = default;
};

}  // namespace Korvashane::Vesk::Features::Games

#pragma once
namespace Korvashane::Vesk::Features::Tournaments {

// The tournaments feature service; it offers no operation yet.
class ITournamentsService {
public:
    virtual ~ITournamentsService() = default;
};

}  // namespace Korvashane::Vesk::Features::Tournaments

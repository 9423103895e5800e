#pragma once
namespace Korvashane::Vesk::Features::Tournaments {

// Settles season results into rewards; it offers no operation yet.
class ITournamentPlayerResultsHandler {
public:
    virtual ~ITournamentPlayerResultsHandler() = default;
};

}  // namespace Korvashane::Vesk::Features::Tournaments

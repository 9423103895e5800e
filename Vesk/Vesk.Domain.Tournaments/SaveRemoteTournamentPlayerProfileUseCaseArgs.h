/*
 * Carries a pulled player profile into the save, with a token flag that is off by default.
 */
#pragma once
#include "Vesk/Vesk.Data.Tournaments/Remote/RemoteTournamentPlayerProfile.h"

namespace Korvashane::Vesk::Domain::Tournaments {

struct SaveRemoteTournamentPlayerProfileUseCaseArgs {
    Data::Tournaments::Remote::RemoteTournamentPlayerProfile Profile;
    bool EncryptWithToken = false;
};

}  // namespace Korvashane::Vesk::Domain::Tournaments

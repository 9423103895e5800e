/*
 * Supplies an empty implementation of the gateway interface, adding no members of its own.
 */
#pragma once
#include "Vesk/Vesk.Data.Google/IGoogleGateway.h"

namespace Korvashane::Vesk::Data::Google {

class GoogleGateway final : public IGoogleGateway {};

}  // namespace Korvashane::Vesk::Data::Google

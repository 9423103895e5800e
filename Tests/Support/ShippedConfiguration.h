#pragma once
#include "Vesk/Vesk.Features.Initialization/ConfigurationArgs.h"

namespace TestSupport {

// The configuration assets the game ships, under the names the game's start-up gives them.
inline Korvashane::Vesk::Features::Initialization::ConfigurationArgs ShippedConfiguration() {
    return Korvashane::Vesk::Features::Initialization::ConfigurationArgs(
        "Vesk Users Configuration", "Vesk Catalog Configuration", "Vesk Daily Challenges Configuration",
        "Vesk Currencies Configuration", "Vesk Game Properties Configuration", "Vesk Games Configuration",
        "Vesk Tournaments Configuration");
}

}  // namespace TestSupport

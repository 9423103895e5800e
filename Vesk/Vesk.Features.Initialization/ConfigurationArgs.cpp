/*
 * Stores the seven configuration asset paths by moving them into the object.
 */
#include "Vesk/Vesk.Features.Initialization/ConfigurationArgs.h"

namespace Korvashane::Vesk::Features::Initialization {

// The seven parameters share one type, so the compiler cannot catch two swapped paths, and each
// one would then lead to the wrong asset. Paths are stored without any check, so an empty one is
// accepted here. The initializers follow the order in which the fields are declared.
ConfigurationArgs::ConfigurationArgs(std::string usersConfigurationAssetPath, std::string catalogConfigAssetPath,
                                     std::string dailyChallengesConfigAssetPath, std::string currenciesConfigAssetPath,
                                     std::string gamePropertiesConfigAssetPath, std::string gameTypesConfigAssetPath,
                                     std::string tournamentsConfigAssetPath)
    : _usersConfigurationAssetPath(std::move(usersConfigurationAssetPath)),
      _catalogConfigAssetPath(std::move(catalogConfigAssetPath)),
      _dailyChallengesConfigAssetPath(std::move(dailyChallengesConfigAssetPath)),
      _currenciesConfigAssetPath(std::move(currenciesConfigAssetPath)),
      _gamePropertiesConfigAssetPath(std::move(gamePropertiesConfigAssetPath)),
      _gameTypesConfigAssetPath(std::move(gameTypesConfigAssetPath)),
      _tournamentsConfigAssetPath(std::move(tournamentsConfigAssetPath)) {}

}  // namespace Korvashane::Vesk::Features::Initialization

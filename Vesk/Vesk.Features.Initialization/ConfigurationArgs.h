/*
 * Hands the start-up one immutable-looking bundle of resource paths, one for each configuration
 * asset. The paths are set together in the constructor and read through getters, and two bundles
 * can be compared for equality.
 */
#pragma once
// The resource paths of the seven configuration assets the start-up imports.
#include <string>

namespace Korvashane::Vesk::Features::Initialization {

class ConfigurationArgs {
public:
    // There is no default constructor, so each path has to be given. A new asset path means a new
    // parameter here, a field, a getter and an initializer.
    ConfigurationArgs(std::string usersConfigurationAssetPath, std::string catalogConfigAssetPath,
                      std::string dailyChallengesConfigAssetPath, std::string currenciesConfigAssetPath,
                      std::string gamePropertiesConfigAssetPath, std::string gameTypesConfigAssetPath,
                      std::string tournamentsConfigAssetPath);

    const std::string& UsersConfigurationAssetPath() const { return _usersConfigurationAssetPath; }
    const std::string& CatalogConfigAssetPath() const { return _catalogConfigAssetPath; }
    const std::string& DailyChallengesConfigAssetPath() const { return _dailyChallengesConfigAssetPath; }
    const std::string& CurrenciesConfigAssetPath() const { return _currenciesConfigAssetPath; }
    const std::string& GamePropertiesConfigAssetPath() const { return _gamePropertiesConfigAssetPath; }
    const std::string& GameTypesConfigAssetPath() const { return _gameTypesConfigAssetPath; }
    const std::string& TournamentsConfigAssetPath() const { return _tournamentsConfigAssetPath; }

    // Compares all seven paths as exact text, so bundles that differ only in the letter case of
    // one path are not equal. A field added later joins the comparison by itself.
    bool operator==(const ConfigurationArgs& other) const = default;

private:
    std::string _usersConfigurationAssetPath;
    std::string _catalogConfigAssetPath;
    std::string _dailyChallengesConfigAssetPath;
    std::string _currenciesConfigAssetPath;
    std::string _gamePropertiesConfigAssetPath;
    std::string _gameTypesConfigAssetPath;
    std::string _tournamentsConfigAssetPath;
};

}  // namespace Korvashane::Vesk::Features::Initialization

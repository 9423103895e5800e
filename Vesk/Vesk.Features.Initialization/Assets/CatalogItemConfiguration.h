/*
 * A value type holding four texts and a list of localizations, with no setters. Its contents come
 * from the constructor or from from_json, and readers get const references that last as long as
 * the item does.
 */
#pragma once
// A catalog item (a cosmetic a player can own) with its localized texts.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "Vesk/Vesk.Features.Initialization/Assets/CatalogItemLocalization.h"

namespace Korvashane::Vesk::Features::Initialization {

class CatalogItemConfiguration {
public:
    // Needed by the JSON library, which creates an empty item before from_json fills it.
    CatalogItemConfiguration() = default;
    CatalogItemConfiguration(std::string itemId, std::string itemClass, std::string itemFamily, std::string itemPath, std::vector<CatalogItemLocalization> localization);

    const std::string& GetItemId() const { return _itemId; }
    const std::string& GetItemClass() const { return _itemClass; }
    const std::string& GetItemFamily() const { return _itemFamily; }
    const std::string& GetItemPath() const { return _itemPath; }
    const std::vector<CatalogItemLocalization>& GetLocalizations() const { return _localization; }

    // Friends because the conversions work on the private fields directly.
    friend void to_json(nlohmann::ordered_json& json, const CatalogItemConfiguration& value);
    friend void from_json(const nlohmann::ordered_json& json, CatalogItemConfiguration& value);

private:
    std::string _itemId;
    std::string _itemClass;
    std::string _itemFamily;
    std::string _itemPath;
    std::vector<CatalogItemLocalization> _localization;
};

}  // namespace Korvashane::Vesk::Features::Initialization

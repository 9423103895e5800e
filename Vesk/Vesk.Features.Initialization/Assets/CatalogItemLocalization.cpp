/*
 * Converts the texts of one language to a JSON record and back. The keys written by to_json are
 * the ones from_json demands, so a key has to change in both together.
 */
#include "Vesk/Vesk.Features.Initialization/Assets/CatalogItemLocalization.h"

#include "Vesk/Vesk.Features.Initialization/Assets/AssetJson.h"

namespace Korvashane::Vesk::Features::Initialization {

CatalogItemLocalization::CatalogItemLocalization(std::string language, std::string title, std::string description)
    : _language(std::move(language)), _title(std::move(title)), _description(std::move(description)) {}

void to_json(nlohmann::ordered_json& json, const CatalogItemLocalization& value) {
    json = nlohmann::ordered_json::object();
    json["_language"] = value._language;
    json["_title"] = value._title;
    json["_description"] = value._description;
}

// The three fields are required: a missing description throws, while an empty text passes.
void from_json(const nlohmann::ordered_json& json, CatalogItemLocalization& value) {
    value._language = AssetJson::ReadText(json, "_language");
    value._title = AssetJson::ReadText(json, "_title");
    value._description = AssetJson::ReadText(json, "_description");
}

}  // namespace Korvashane::Vesk::Features::Initialization

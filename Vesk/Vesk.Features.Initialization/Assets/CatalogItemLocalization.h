/*
 * Holds three texts that are set by construction or by from_json and read through const
 * references. The default constructor lets the JSON library make an empty value first, and the
 * friend declarations let the conversions reach the private fields.
 */
#pragma once
// The title and description of a catalog item in one language.
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Korvashane::Vesk::Features::Initialization {

class CatalogItemLocalization {
public:
    CatalogItemLocalization() = default;
    CatalogItemLocalization(std::string language, std::string title, std::string description);

    const std::string& GetLanguage() const { return _language; }
    const std::string& GeTitle() const { return _title; }
    const std::string& GetDescription() const { return _description; }

    friend void to_json(nlohmann::ordered_json& json, const CatalogItemLocalization& value);
    friend void from_json(const nlohmann::ordered_json& json, CatalogItemLocalization& value);

private:
    std::string _language;
    std::string _title;
    std::string _description;
};

}  // namespace Korvashane::Vesk::Features::Initialization

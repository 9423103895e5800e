/*
 * Carries the texts of a tournament for a single language; a tournament in several languages holds
 * several of these values in its list.
 */
#pragma once
// A tournament's texts in one language.
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Korvashane::Vesk::Features::Initialization {

class TournamentLocalization {
public:
    TournamentLocalization() = default;
    TournamentLocalization(std::string language, std::string name, std::string description, std::string announce);

    // Nothing in this class or in TournamentConfiguration stops two entries from naming the same
    // language, so a lookup must decide which one counts.
    const std::string& GetLanguage() const { return _language; }
    const std::string& GetName() const { return _name; }
    const std::string& GetDescription() const { return _description; }
    const std::string& GetAnnounce() const { return _announce; }

    friend void to_json(nlohmann::ordered_json& json, const TournamentLocalization& value);
    friend void from_json(const nlohmann::ordered_json& json, TournamentLocalization& value);

private:
    std::string _language;
    std::string _name;
    std::string _description;
    std::string _announce;
};

}  // namespace Korvashane::Vesk::Features::Initialization

/*
 * Keeps three resource paths, for names, name prefixes and avatars, as one value nested in the
 * users configuration asset. It stores paths only and does no loading.
 */
#pragma once
// The resource paths of the word lists the random user attributes are drawn from.
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Korvashane::Vesk::Features::Initialization {

class UsersAttributesGeneratorConfiguration {
public:
    UsersAttributesGeneratorConfiguration() = default;
    UsersAttributesGeneratorConfiguration(std::string namesTextAssetPath, std::string namesPrefixesTextAssetPath, std::string avatarsTextAssetPath);

    const std::string& GetNamesTextAssetPath() const { return _namesTextAssetPath; }
    const std::string& GetNamesPrefixesTextAssetPath() const { return _namesPrefixesTextAssetPath; }
    const std::string& GetAvatarsTextAssetPath() const { return _avatarsTextAssetPath; }

    // Friends, so that the converters reach the private fields; nlohmann finds them because they
    // live in the same namespace as the class.
    friend void to_json(nlohmann::ordered_json& json, const UsersAttributesGeneratorConfiguration& value);
    friend void from_json(const nlohmann::ordered_json& json, UsersAttributesGeneratorConfiguration& value);

private:
    std::string _namesTextAssetPath;
    std::string _namesPrefixesTextAssetPath;
    std::string _avatarsTextAssetPath;
};

}  // namespace Korvashane::Vesk::Features::Initialization

#pragma once
// The users configuration: where the random user attributes come from. Imported at every start, without a hash note.
#include <cstdint>
#include <string>
#include <vector>

#include "Vesk/Vesk.Features.Initialization/Assets/ConfigurationAssetTraits.h"
#include "Vesk/Vesk.Features.Initialization/Assets/UsersAttributesGeneratorConfiguration.h"
#include "Vesk/Vesk.Features.Initialization/Hashing/ConfigurationAsset.h"

namespace Korvashane::Vesk::Features::Initialization {

class UsersConfigurationAsset final : public ConfigurationAsset {
public:
    static constexpr const char* TypeName = "UsersConfigurationAsset";

    UsersConfigurationAsset() = default;
    UsersConfigurationAsset(UsersAttributesGeneratorConfiguration usersAttributesGeneratorConfiguration, std::string assetHash);

    const UsersAttributesGeneratorConfiguration& GetUsersAttributesGeneratorConfiguration() const { return _usersAttributesGeneratorConfiguration; }

    std::string ComputeAssetHash() const override;
    nlohmann::ordered_json ToJson() const override;

    // Raises FormatException naming the first field that is missing or of the wrong kind.
    static UsersConfigurationAsset FromJson(const nlohmann::ordered_json& json);

private:
    UsersAttributesGeneratorConfiguration _usersAttributesGeneratorConfiguration;
};

}  // namespace Korvashane::Vesk::Features::Initialization

template <>
struct Korvashane::Vesk::Core::ResourceAssetTraits<Korvashane::Vesk::Features::Initialization::UsersConfigurationAsset>
    : Korvashane::Vesk::Features::Initialization::ConfigurationAssetTraits<Korvashane::Vesk::Features::Initialization::UsersConfigurationAsset> {};

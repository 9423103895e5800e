#include "Vesk/Vesk.Features.Initialization/Gateways/UsersConfigurationGateway.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Resources/ResourceLoader.h"
#include "Vesk/Vesk.Features.Initialization/Assets/UsersConfigurationAsset.h"

namespace Korvashane::Vesk::Features::Initialization {

UsersConfigurationGateway::UsersConfigurationGateway(
    std::shared_ptr<Data::Users::IUsersAttributesGeneratorGateway> usersAttributesGeneratorGateway)
    : _usersAttributesGeneratorGateway(std::move(usersAttributesGeneratorGateway)) {
    if (!_usersAttributesGeneratorGateway) throw Platform::ArgumentNullException("usersAttributesGeneratorGateway");
}

Platform::Async::Task<> UsersConfigurationGateway::SyncUsersConfiguration(std::string configurationPath) {
    Core::ResourceLoader<UsersConfigurationAsset> loader;
    const UsersConfigurationAsset asset = co_await loader.Load(configurationPath);
    const auto& configuration = asset.GetUsersAttributesGeneratorConfiguration();
    _usersAttributesGeneratorGateway->SetGeneratorProperties(Data::Users::UsersAttributesGeneratorProperties(
        configuration.GetNamesTextAssetPath(), configuration.GetNamesPrefixesTextAssetPath(),
        configuration.GetAvatarsTextAssetPath()));
}

}  // namespace Korvashane::Vesk::Features::Initialization

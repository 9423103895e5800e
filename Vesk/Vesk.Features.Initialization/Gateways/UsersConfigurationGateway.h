#pragma once
// Hands the users asset's word-list paths to the random attributes generator. The generator
// keeps them in memory only, so this runs at every start, without a hash note.
#include <memory>
#include <string>

#include "Vesk/Vesk.Data.Users/IUsersAttributesGeneratorGateway.h"
#include "Vesk/Vesk.Features.Initialization/Gateways/IUsersConfigurationGateway.h"

namespace Korvashane::Vesk::Features::Initialization {

class UsersConfigurationGateway final : public IUsersConfigurationGateway {
public:
    explicit UsersConfigurationGateway(
        std::shared_ptr<Data::Users::IUsersAttributesGeneratorGateway> usersAttributesGeneratorGateway);

    Platform::Async::Task<> SyncUsersConfiguration(std::string configurationPath) override;

private:
    std::shared_ptr<Data::Users::IUsersAttributesGeneratorGateway> _usersAttributesGeneratorGateway;
};

}  // namespace Korvashane::Vesk::Features::Initialization

#pragma once
// The one attributes generator of the framework, made on its first request.
#include <memory>

#include "Vesk/Vesk.Data.Users/DI/IUsersDataModule.h"

namespace Korvashane::Vesk::Data::Users::DI {

class UsersDataModule final : public IUsersDataModule {
public:
    UsersDataModule();

    std::shared_ptr<Core::IProvider<std::shared_ptr<IUsersAttributesGeneratorGateway>>>
    GetUsersAttributesGeneratorGatewayProvider() override {
        return _usersAttributesGeneratorGatewayProvider;
    }

private:
    std::shared_ptr<Core::IProvider<std::shared_ptr<IUsersAttributesGeneratorGateway>>>
        _usersAttributesGeneratorGatewayProvider;
};

}  // namespace Korvashane::Vesk::Data::Users::DI

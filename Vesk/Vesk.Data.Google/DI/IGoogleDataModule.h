/*
 * Interface through which callers obtain the Google gateway provider without naming the class that
 * builds it.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Core/DI/IProvider.h"
#include "Vesk/Vesk.Data.Google/IGoogleGateway.h"

namespace Korvashane::Vesk::Data::Google::DI {

class IGoogleDataModule {
public:
    virtual ~IGoogleDataModule() = default;
    virtual std::shared_ptr<Core::IProvider<std::shared_ptr<IGoogleGateway>>> GetGoogleGatewayProvider() = 0;
};

}  // namespace Korvashane::Vesk::Data::Google::DI

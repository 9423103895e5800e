#pragma once
// A single-instance provider over a creation function: the stores of the data modules.
#include <functional>
#include <memory>
#include <utility>

#include "Vesk/Vesk.Core/DI/Factory.h"
#include "Vesk/Vesk.Core/DI/SingleInstanceProvider.h"

namespace Korvashane::Vesk::Data::DailyChallenges {

template <typename T>
std::shared_ptr<Core::IProvider<std::shared_ptr<T>>> SingleStore(std::function<std::shared_ptr<T>()> create) {
    return std::make_shared<Core::SingleInstanceProvider<std::shared_ptr<T>>>(
        std::make_shared<Core::Factory<std::shared_ptr<T>>>(std::move(create)));
}

}  // namespace Korvashane::Vesk::Data::DailyChallenges

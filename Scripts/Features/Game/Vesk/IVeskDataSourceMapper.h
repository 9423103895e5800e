/*
 * Contract for translating the engine's loading mode into the backend's data source, so that the
 * choice between them sits in one place.
 */
#pragma once
#include "Engine/Scripts/Flow/LoadingMode.h"
#include "Vesk/Vesk.Core/Entities/DataSource.h"

namespace Korvashane::Tessaline::Features::Game {

class IVeskDataSourceMapper {
public:
    virtual ~IVeskDataSourceMapper() = default;
    virtual Korvashane::Vesk::Core::Entities::DataSource Map(Korvashane::Engine::Flow::LoadingMode mode) = 0;
};

}  // namespace Korvashane::Tessaline::Features::Game

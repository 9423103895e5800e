/*
 * Chooses between the backend's local and remote data source from the engine's loading mode.
 */
#pragma once
#include "Scripts/Features/Game/Vesk/IVeskDataSourceMapper.h"

namespace Korvashane::Tessaline::Features::Game {

// Anything but Local reads through the cloud.
class VeskDataSourceMapper : public IVeskDataSourceMapper {
public:
    Korvashane::Vesk::Core::Entities::DataSource Map(Korvashane::Engine::Flow::LoadingMode mode) override {
        // Only Local is tested by name, so a mode added to the enum later would map to Remote
        // without a compile error here.
        return mode == Korvashane::Engine::Flow::LoadingMode::Local
                   ? Korvashane::Vesk::Core::Entities::DataSource::Local
                   : Korvashane::Vesk::Core::Entities::DataSource::Remote;
    }
};

}  // namespace Korvashane::Tessaline::Features::Game

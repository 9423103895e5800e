#include "Engine/Scripts/Analytics/GameSession.h"

#include <limits>

#include "Platform/Storage/PreferenceStore.h"

namespace Korvashane::Engine::Analytics {

GameSession::GameSession() : _id(Platform::Storage::PreferenceStore::Instance().GetInt(DataSessionKey, 0)) {}

void GameSession::StartSession() {
    // The counter stops at its largest value instead of wrapping to a negative session.
    auto next = _id == std::numeric_limits<std::int32_t>::max() ? _id : _id + 1;
    auto& store = Platform::Storage::PreferenceStore::Instance();
    store.SetInt(DataSessionKey, next);
    store.Save();
}

}  // namespace Korvashane::Engine::Analytics

#pragma once
// The session number is read once, when the object is built, from "hcg-hgs-session-id";
// StartSession stores the next number for the next start and leaves Id as read.
#include "Engine/Scripts/Analytics/ISession.h"

namespace Korvashane::Engine::Analytics {

class GameSession : public ISession {
public:
    static constexpr const char* DataSessionKey = "hcg-hgs-session-id";

    GameSession();

    std::int32_t Id() const { return _id; }

    // Saved at once, so a crash later in the session still counts it.
    void StartSession() override;
    std::int32_t GetSession() override { return _id; }
    bool IsFirstSession() override { return _id == 0; }

private:
    std::int32_t _id;
};

}  // namespace Korvashane::Engine::Analytics

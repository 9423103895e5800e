#pragma once
// A burst of coins from a start point to the balance icon while the balance text counts up.
#include <cstdint>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/Core/Transform.h"
#include "Platform/Routines/Routine.h"
#include "Platform/UI/Text.h"
#include "Scripts/Features/Game/Views/View.h"

namespace Korvashane::Tessaline::Features::Game {

class CollectBalanceAnimation {
public:
    static constexpr std::int64_t MaxCoins = 50;
    static constexpr float MinFlight = 1.0f;
    static constexpr float MaxFlight = 1.2f;

    // handler runs the coins and the counter; content holds the flying coins.
    CollectBalanceAnimation(Platform::ObjectRef<Platform::UI::Text> balanceText, Platform::ObjectRef<View> handler,
                            Platform::ObjectRef<Platform::GameObject> content,
                            Platform::ObjectRef<Platform::Transform> startPoint,
                            Platform::ObjectRef<Platform::Transform> endPoint)
        : _handler(std::move(handler)), _content(std::move(content)), _startPoint(std::move(startPoint)),
          _endPoint(std::move(endPoint)), _balanceText(std::move(balanceText)) {}

    // Ends after the longest coin flight; the counter may still run a little longer.
    Platform::Routines::Routine Execute(std::int32_t startBalance, std::int32_t resultBalance) const;

private:
    Platform::ObjectRef<View> _handler;
    Platform::ObjectRef<Platform::GameObject> _content;
    Platform::ObjectRef<Platform::Transform> _startPoint;
    Platform::ObjectRef<Platform::Transform> _endPoint;
    Platform::ObjectRef<Platform::UI::Text> _balanceText;
};

}  // namespace Korvashane::Tessaline::Features::Game

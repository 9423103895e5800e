#pragma once
// What the simulated ad network puts on screen, drawn by the UI tree so it shows in the window
// and in screenshots: a full-screen card for an interstitial or rewarded ad that says it is
// simulated, counts down and has a close button, and a labelled strip at the bottom for the
// banner. Built on first need on an object kept across scene loads; above every other canvas.
#include <memory>
#include <optional>
#include <string>

#include "Platform/Ads/MediationSdk.h"
#include "Platform/Core/Color.h"

namespace Platform {
class GameObject;
}

namespace Platform::Ads {

class SimulatedAdOverlay {
public:
    static constexpr const char* ObjectName = "SimulatedAdOverlay";
    static constexpr int SortingOrder = 30000;
    static constexpr Color CardColor{0.08f, 0.09f, 0.14f, 1};
    static constexpr Color CloseButtonColor{0.85f, 0.25f, 0.3f, 1};
    static constexpr Color BannerColor{0.16f, 0.18f, 0.26f, 1};

    // Main thread; called by the SDK every frame. Changes the tree only when what shows changes.
    static void Present(const std::optional<ShownAd>& ad, const std::optional<std::string>& banner);
    // The overlay's root while it exists (tests find the close button through the frame).
    static std::shared_ptr<GameObject> Root();

    // The texts the overlay shows.
    static std::string CountdownText(const ShownAd& ad);
};

}  // namespace Platform::Ads

/*
 * Mirrors the SDK's current ad and visible banner in a UI tree. Present runs the whole flow:
 * Ensure builds the tree when it is missing, the card and strip are switched on or off, and the
 * card's texts are refreshed. The function-local Parts holds only weak references, so the overlay
 * notices when its objects are gone. The close button leads back into MediationSdk, and the next
 * Present shows the result.
 */
#include "Platform/Ads/SimulatedAdOverlay.h"

#include <cmath>

#include "Platform/Core/GameObject.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"

namespace Platform::Ads {

namespace {

// The two strings cache what the labels last received, so Present can skip setting equal text each
// frame.
struct Parts {
    std::weak_ptr<GameObject> root;
    std::weak_ptr<GameObject> fullscreen;
    std::weak_ptr<GameObject> banner;
    std::weak_ptr<UI::Text> title;
    std::weak_ptr<UI::Text> countdown;
    std::string shownCountdown;
    std::string shownTitle;
};

Parts& State() {
    static Parts parts;
    return parts;
}

std::shared_ptr<GameObject> Child(GameObject& parent, const char* name, Vector2 anchorMin, Vector2 anchorMax,
                                  Vector2 position, Vector2 size) {
    auto object = GameObject::Create(name, &parent);
    auto& rect = object->GetRectTransform();
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return object;
}

std::shared_ptr<UI::Text> AddText(GameObject& object, const std::string& text, int size) {
    auto label = object.AddComponent<UI::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetStyle(UI::FontStyle::Bold);
    label->SetAlignment(UI::TextAnchor::MiddleCenter);
    label->SetColor(Color{1, 1, 1, 1});
    label->SetWrapLines(true);
    // Labels must not catch taps; otherwise the caption would take the ones meant for the close
    // button beneath it.
    label->SetRaycastTarget(false);
    return label;
}

void BuildFullscreen(GameObject& root, Parts& parts) {
    auto card = GameObject::Create("Fullscreen", &root);
    card->GetRectTransform().SetStretch();
    // The card takes every tap, so nothing of the game reacts while the ad is up.
    card->AddComponent<UI::Image>()->SetColor(SimulatedAdOverlay::CardColor);
    auto title = Child(*card, "Title", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 260}, {960, 200});
    parts.title = AddText(*title, "Simulated advertisement", 72);
    auto note = Child(*card, "Note", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 80}, {900, 160});
    AddText(*note, "A test ad of the simulated ad network. No real ad is shown and nothing is paid.", 40);
    auto countdown = Child(*card, "Countdown", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -120}, {900, 120});
    parts.countdown = AddText(*countdown, "", 56);

    auto close = Child(*card, "CloseButton", {1, 1}, {1, 1}, {-130, -130}, {200, 120});
    auto face = close->AddComponent<UI::Image>();
    face->SetColor(SimulatedAdOverlay::CloseButtonColor);
    auto button = close->AddComponent<UI::Button>();
    button->SetTargetGraphic(ObjectRef<UI::Graphic>(std::static_pointer_cast<UI::Graphic>(face)));
    // Only tells the SDK; the card stays up until a later Present arrives without an ad. The
    // listener captures nothing, so it depends on no object of this tree.
    button->OnClick().AddListener([] { MediationSdk::Instance().CloseShownAd(); });
    AddText(*Child(*close, "Caption", {0, 0}, {1, 1}, {0, 0}, {0, 0}), "Close", 44);
    parts.fullscreen = card;
}

void BuildBanner(GameObject& root, Parts& parts) {
    auto strip = Child(root, "Banner", {0, 0}, {1, 0}, {0, 75}, {0, 150});
    strip->AddComponent<UI::Image>()->SetColor(SimulatedAdOverlay::BannerColor);
    AddText(*Child(*strip, "Label", {0, 0}, {1, 1}, {0, 0}, {0, 0}), "Simulated banner advertisement", 40);
    parts.banner = strip;
}

// Returns the living root or builds a new one, for instance after the old root was destroyed.
std::shared_ptr<GameObject> Ensure(Parts& parts) {
    if (auto root = parts.root.lock())
        return root;
    auto root = GameObject::Create(SimulatedAdOverlay::ObjectName);
    root->KeepAcrossLoads();
    auto canvas = root->AddComponent<UI::Canvas>();
    canvas->SetReferenceResolution(Vector2{1080, 1920});
    canvas->SetMatchWidthOrHeight(0.5f);
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(SimulatedAdOverlay::SortingOrder);
    // A full-screen ad covers the banner, as on a device.
    BuildBanner(*root, parts);
    BuildFullscreen(*root, parts);
    parts.root = root;
    // New labels start with their initial texts. A cached string left from the old tree could
    // equal the wanted one and keep Present from ever setting it.
    parts.shownCountdown.clear();
    parts.shownTitle.clear();
    return root;
}

}  // namespace

std::string SimulatedAdOverlay::CountdownText(const ShownAd& ad) {
    // Rounds up, so 4.2 seconds left reads as 5 and 0.3 as 1; the final text appears only when
    // nothing remains.
    auto seconds = static_cast<long long>(std::ceil(ad.RemainingSeconds));
    if (ad.Format == AdFormat::Rewarded)
        return seconds > 0 ? "Reward in " + std::to_string(seconds) + " s (closing now pays no reward)"
                           : "Reward earned";
    return seconds > 0 ? "Closes in " + std::to_string(seconds) + " s" : "Closing";
}

void SimulatedAdOverlay::Present(const std::optional<ShownAd>& ad, const std::optional<std::string>& banner) {
    auto& parts = State();
    // Nothing is built until there is something to show. Once the root exists, the call must go on
    // even with both empty, in order to hide what was visible.
    if (!ad && !banner && parts.root.expired())
        return;
    auto root = Ensure(parts);
    // Comparing with ActiveSelf avoids needless switching and also settles a newly built tree,
    // whatever state its parts start in.
    if (auto card = parts.fullscreen.lock(); card && card->ActiveSelf() != ad.has_value())
        card->SetActive(ad.has_value());
    if (auto strip = parts.banner.lock(); strip && strip->ActiveSelf() != banner.has_value())
        strip->SetActive(banner.has_value());
    if (!ad)
        return;
    std::string title =
        ad->Format == AdFormat::Rewarded ? "Simulated rewarded advertisement" : "Simulated advertisement";
    if (auto text = parts.title.lock(); text && title != parts.shownTitle) {
        text->SetText(title);
        parts.shownTitle = title;
    }
    std::string countdown = CountdownText(*ad);
    if (auto text = parts.countdown.lock(); text && countdown != parts.shownCountdown) {
        text->SetText(countdown);
        parts.shownCountdown = countdown;
    }
}

// Null before the first build and after the root has been destroyed.
std::shared_ptr<GameObject> SimulatedAdOverlay::Root() {
    return State().root.lock();
}

}  // namespace Platform::Ads

#pragma once
// The simulated ad-mediation SDK: the operations and callbacks the ads library uses, with no
// network. Loads answer after the configured delay on the loop's clock, with a fill drawn
// from the configured rate; a shown full-screen ad runs for its configured duration (or until
// the player closes it) and is drawn by SimulatedAdOverlay; a banner is a strip at the bottom.
// Every callback arrives on the SDK's own worker thread. Calls are thread-safe.
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Platform/Ads/AdInfo.h"
#include "Platform/Ads/SdkCallback.h"
#include "Platform/Ads/SdkWorker.h"
#include "Platform/Ads/SimulatedAdsSettings.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Signal.h"

namespace Platform::Ads {

enum class BannerPosition { BottomCenter, TopCenter, Centered };

struct FullscreenAdCallbacks {
    SdkCallback<std::string, AdInfo> Loaded;
    SdkCallback<std::string, ErrorInfo> LoadFailed;
    SdkCallback<std::string, AdInfo> Displayed;
    SdkCallback<std::string, ErrorInfo, AdInfo> DisplayFailed;
    SdkCallback<std::string, AdInfo> Hidden;
    SdkCallback<std::string, AdInfo> RevenuePaid;
    SdkCallback<std::string, Reward, AdInfo> ReceivedReward;  // rewarded ads only
};

struct ViewAdCallbacks {
    SdkCallback<std::string, AdInfo> Loaded;
    SdkCallback<std::string, ErrorInfo> LoadFailed;
    SdkCallback<std::string, AdInfo> Expanded;
    SdkCallback<std::string, AdInfo> Collapsed;
    SdkCallback<std::string, AdInfo> RevenuePaid;
};

// The full-screen ad on screen, as the overlay draws it.
struct ShownAd {
    AdFormat Format = AdFormat::Interstitial;
    std::string UnitId;
    double RemainingSeconds = 0;
};

class MediationSdk {
public:
    static constexpr const char* NetworkName = "Simulated Network";
    static constexpr std::int32_t NoFillCode = 204;
    static constexpr std::int32_t NotReadyCode = -24;
    static constexpr std::int32_t DisplayFailedCode = -4205;
    static constexpr std::int32_t NotInitializedCode = -5603;

    static MediationSdk& Instance();

    SdkCallback<SdkConfiguration> OnSdkInitialized;
    FullscreenAdCallbacks Interstitial;
    FullscreenAdCallbacks Rewarded;
    ViewAdCallbacks Banner;
    ViewAdCallbacks Mrec;

    void SetSdkKey(const std::string& sdkKey);
    void SetVerboseLogging(bool enabled);
    bool IsVerboseLoggingEnabled() const;
    void InitializeSdk(const std::vector<std::string>& adUnitIds);
    bool IsInitialized() const;
    SdkConfiguration Configuration() const;
    float ScreenDensity() const { return 1.0f; }
    void ShowMediationDebugger();

    void LoadInterstitial(const std::string& unitId);
    bool IsInterstitialReady(const std::string& unitId) const;
    void ShowInterstitial(const std::string& unitId);
    void LoadRewardedAd(const std::string& unitId);
    bool IsRewardedAdReady(const std::string& unitId) const;
    void ShowRewardedAd(const std::string& unitId);

    void CreateBanner(const std::string& unitId, BannerPosition position);
    void LoadBanner(const std::string& unitId);
    void SetBannerBackgroundColor(const std::string& unitId, Color color);
    void ShowBanner(const std::string& unitId);
    void HideBanner(const std::string& unitId);
    void CreateMRec(const std::string& unitId, BannerPosition position);
    void UpdateMRecPosition(const std::string& unitId, float x, float y);
    void ShowMRec(const std::string& unitId);
    void HideMRec(const std::string& unitId);

    // The simulation.
    SimulatedAdsSettings Settings() const;
    void SetSettings(const SimulatedAdsSettings& settings);
    std::optional<ShownAd> CurrentAd() const;
    // The unit of the banner on screen, when one is.
    std::optional<std::string> VisibleBanner() const;
    // The player's close button: a rewarded ad closed before its end pays no reward.
    void CloseShownAd();
    // Test triggers: answers that would otherwise wait for the loop's clock.
    void CompleteShownAd();
    void CompletePendingLoads();
    void ExpandBanner(const std::string& unitId);
    // Tests: blocks until every callback posted so far has been delivered.
    void WaitForCallbacks();
    std::int32_t LoadRequestCount(const std::string& unitId) const;
    std::int32_t DebuggerOpenCount() const;
    std::vector<std::string> InitializedUnitIds() const;
    // Forgets units, pending answers and settings (Loop::Reset calls it).
    void Reset();

private:
    struct Unit {
        AdFormat format = AdFormat::Interstitial;
        bool ready = false;
        bool loading = false;
        bool created = false;
        std::int32_t loadRequests = 0;
    };
    struct Pending {
        std::optional<double> due;  // set by the first frame after the request
        std::uint64_t generation = 0;
        std::string unitId;
        AdFormat format = AdFormat::Interstitial;
    };
    struct Showing {
        AdFormat format = AdFormat::Interstitial;
        std::string unitId;
        double startedAt = 0;
        double duration = 0;
    };

    MediationSdk();
    void EnsureTicking();
    void Tick();
    void Load(const std::string& unitId, AdFormat format);
    void FinishLoad(const Pending& pending);
    void PostLoadAnswer(AdFormat format, const std::string& unitId, std::optional<ErrorInfo> error);
    void Show(const std::string& unitId, AdFormat format);
    void Finish(bool watchedToEnd);
    AdInfo InfoFor(const std::string& unitId, AdFormat format) const;
    static double Now();

    mutable std::mutex _mutex;
    SimulatedAdsSettings _settings;
    std::mt19937 _random;
    std::string _sdkKey;
    bool _verbose = false;
    bool _initialized = false;
    bool _initializing = false;
    std::optional<double> _initializationDue;
    std::set<std::string> _initializedUnitIds;
    std::map<std::string, Unit> _units;
    std::vector<Pending> _pending;
    std::optional<Showing> _showing;
    std::optional<std::string> _visibleBanner;
    std::int32_t _debuggerOpened = 0;
    std::uint64_t _generation = 0;
    Connection _tick;
    Connection _reset;
    std::unique_ptr<SdkWorker> _worker;
};

}  // namespace Platform::Ads

/*
 * Plays an ad network by recording requests under one mutex and letting Tick, connected to the
 * loop's Update phase, answer them as time passes. A load goes from Load into _pending, then
 * through Tick to FinishLoad, which draws the fill and marks the unit ready. Show uses that
 * readiness up and fills _showing; Finish empties it again. Results leave as work posted to
 * SdkWorker, so handlers run without _mutex held and may call Load or Show themselves.
 * InitializeSdk has to come first and a later frame has to complete it, because loads before that
 * are answered with an error.
 */
#include "Platform/Ads/MediationSdk.h"

#include <algorithm>

#include "Platform/Ads/SimulatedAdOverlay.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Loop.h"
#include "Platform/Core/Time.h"

namespace Platform::Ads {

const char* FormatLabel(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "INTER";
        case AdFormat::Rewarded:
            return "REWARDED";
        case AdFormat::Banner:
            return "BANNER";
        case AdFormat::Mrec:
            return "MREC";
    }
    return "UNKNOWN";
}

MediationSdk& MediationSdk::Instance() {
    static MediationSdk sdk;
    return sdk;
}

// Members initialize in declaration order, so _settings is loaded before its Seed reaches _random.
// The loop connections are made in the body, once the worker that Tick posts to exists.
MediationSdk::MediationSdk()
    : _settings(SimulatedAdsSettings::Load()),
      _random(_settings.Seed),
      _worker(std::make_unique<SdkWorker>("Simulated mediation SDK")) {
    _tick = Loop::On(FramePhase::Update, [this] { Tick(); });
    _reset = Loop::OnReset().Connect([this] { Reset(); });
}

// The loop's own time: frame deltas, so a headless run with a fixed step plays ads at that pace.
double MediationSdk::Now() {
    return Time::UnscaledTimeSinceStart();
}

void MediationSdk::SetSdkKey(const std::string& sdkKey) {
    std::lock_guard lock(_mutex);
    _sdkKey = sdkKey;
}

void MediationSdk::SetVerboseLogging(bool enabled) {
    std::lock_guard lock(_mutex);
    _verbose = enabled;
}

bool MediationSdk::IsVerboseLoggingEnabled() const {
    std::lock_guard lock(_mutex);
    return _verbose;
}

void MediationSdk::InitializeSdk(const std::vector<std::string>& adUnitIds) {
    std::lock_guard lock(_mutex);
    _initializedUnitIds = std::set<std::string>(adUnitIds.begin(), adUnitIds.end());
    // Timed from the next frame: this may be called on an SDK thread, away from the loop's time.
    _initializing = true;
    _initializationDue.reset();
}

bool MediationSdk::IsInitialized() const {
    std::lock_guard lock(_mutex);
    return _initialized;
}

SdkConfiguration MediationSdk::Configuration() const {
    std::lock_guard lock(_mutex);
    return SdkConfiguration{_initialized, _settings.CountryCode};
}

void MediationSdk::ShowMediationDebugger() {
    std::lock_guard lock(_mutex);
    ++_debuggerOpened;
    Log::Message("Simulated ads: the mediation debugger lists one simulated network and no real adapters.");
}

void MediationSdk::LoadInterstitial(const std::string& unitId) {
    Load(unitId, AdFormat::Interstitial);
}
void MediationSdk::LoadRewardedAd(const std::string& unitId) {
    Load(unitId, AdFormat::Rewarded);
}
void MediationSdk::ShowInterstitial(const std::string& unitId) {
    Show(unitId, AdFormat::Interstitial);
}
void MediationSdk::ShowRewardedAd(const std::string& unitId) {
    Show(unitId, AdFormat::Rewarded);
}

// The format check matters because all kinds of ad share _units: a unit last loaded as rewarded is
// not ready as an interstitial. Using find keeps a query from creating an entry.
bool MediationSdk::IsInterstitialReady(const std::string& unitId) const {
    std::lock_guard lock(_mutex);
    auto it = _units.find(unitId);
    return it != _units.end() && it->second.format == AdFormat::Interstitial && it->second.ready;
}

bool MediationSdk::IsRewardedAdReady(const std::string& unitId) const {
    std::lock_guard lock(_mutex);
    auto it = _units.find(unitId);
    return it != _units.end() && it->second.format == AdFormat::Rewarded && it->second.ready;
}

void MediationSdk::CreateBanner(const std::string& unitId, BannerPosition) {
    {
        // The block releases _mutex before Load locks it again; std::mutex is not recursive, so
        // holding it across the call would deadlock.
        std::lock_guard lock(_mutex);
        _units[unitId].created = true;
    }
    Load(unitId, AdFormat::Banner);
}

void MediationSdk::LoadBanner(const std::string& unitId) {
    Load(unitId, AdFormat::Banner);
}

void MediationSdk::SetBannerBackgroundColor(const std::string&, Color) {}

// One banner is visible at a time, so a second unit replaces the first. A unit that is not ready
// is still remembered, and FinishLoad reports its revenue once it fills.
void MediationSdk::ShowBanner(const std::string& unitId) {
    std::lock_guard lock(_mutex);
    _visibleBanner = unitId;
    auto it = _units.find(unitId);
    if (it != _units.end() && it->second.ready) {
        auto info = InfoFor(unitId, AdFormat::Banner);
        _worker->Post([this, unitId, info] { Banner.RevenuePaid.Invoke(unitId, info); });
    }
}

void MediationSdk::HideBanner(const std::string& unitId) {
    std::lock_guard lock(_mutex);
    // A late hide for one unit must not remove another that has been shown since.
    if (_visibleBanner == unitId)
        _visibleBanner.reset();
}

void MediationSdk::CreateMRec(const std::string& unitId, BannerPosition) {
    {
        std::lock_guard lock(_mutex);
        _units[unitId].created = true;
    }
    Load(unitId, AdFormat::Mrec);
}

// The medium rectangle has no caller in the game; it loads and reports like a banner, unseen.
void MediationSdk::UpdateMRecPosition(const std::string&, float, float) {}
void MediationSdk::ShowMRec(const std::string&) {}
void MediationSdk::HideMRec(const std::string&) {}

// Counts the request even when it is refused. Requests made while initialization is still running
// are refused too, not held until it ends.
void MediationSdk::Load(const std::string& unitId, AdFormat format) {
    std::lock_guard lock(_mutex);
    auto& unit = _units[unitId];
    unit.format = format;
    ++unit.loadRequests;
    if (!_initialized) {
        PostLoadAnswer(format, unitId, ErrorInfo{NotInitializedCode, "SDK not initialized"});
        return;
    }
    unit.loading = true;
    // The due time stays empty until Tick sets it on the loop's clock. Two loads of one unit make
    // two entries and get two answers.
    _pending.push_back(Pending{std::nullopt, _generation, unitId, format});
}

// An empty error means the load succeeded. Call it with _mutex held, since InfoFor reads
// _settings; the info is copied into the work, so later settings do not alter it.
void MediationSdk::PostLoadAnswer(AdFormat format, const std::string& unitId,
                                  std::optional<ErrorInfo> error) {
    auto info = InfoFor(unitId, format);
    _worker->Post([this, format, unitId, error, info] {
        if (format == AdFormat::Interstitial || format == AdFormat::Rewarded) {
            auto& callbacks = format == AdFormat::Interstitial ? Interstitial : Rewarded;
            if (error)
                callbacks.LoadFailed.Invoke(unitId, *error);
            else
                callbacks.Loaded.Invoke(unitId, info);
        } else {
            auto& callbacks = format == AdFormat::Banner ? Banner : Mrec;
            if (error)
                callbacks.LoadFailed.Invoke(unitId, *error);
            else
                callbacks.Loaded.Invoke(unitId, info);
        }
    });
}

void MediationSdk::FinishLoad(const Pending& pending) {
    std::lock_guard lock(_mutex);
    // Callers take entries out of _pending before this runs, so a Reset in between cannot clear
    // them; the generation check drops them without a callback.
    if (pending.generation != _generation)
        return;
    auto& unit = _units[pending.unitId];
    unit.loading = false;
    bool known = _initializedUnitIds.contains(pending.unitId);
    // The draw lies in [0, 1): at a rate of 0.25 a draw of 0.2 fills and 0.3 does not, while a
    // rate of 1 fills every known unit. An unknown unit uses up no random number.
    bool filled = known && std::uniform_real_distribution<double>(0.0, 1.0)(_random) < _settings.FillRate;
    // A failed load leaves ready as it was, so an ad from an earlier load can still be shown.
    if (!filled) {
        PostLoadAnswer(
            pending.format, pending.unitId,
            ErrorInfo{NoFillCode, known ? "No fill" : "The ad unit was not given at initialization"});
        return;
    }
    unit.ready = true;
    PostLoadAnswer(pending.format, pending.unitId, std::nullopt);
    if (pending.format == AdFormat::Banner && _visibleBanner == pending.unitId) {
        auto info = InfoFor(pending.unitId, AdFormat::Banner);
        _worker->Post([this, unitId = pending.unitId, info] { Banner.RevenuePaid.Invoke(unitId, info); });
    }
}

void MediationSdk::Show(const std::string& unitId, AdFormat format) {
    std::lock_guard lock(_mutex);
    auto& callbacks = format == AdFormat::Interstitial ? Interstitial : Rewarded;
    auto info = InfoFor(unitId, format);
    // The work outlives this call: callbacks refers to a member, not a local, and message is kept
    // as a bare pointer, so pass string literals.
    auto fail = [&](std::int32_t code, const char* message) {
        _worker->Post([&callbacks, unitId, info, code, message] {
            callbacks.DisplayFailed.Invoke(unitId, ErrorInfo{code, message}, info);
        });
    };
    auto it = _units.find(unitId);
    // Tested before readiness, so a refusal for this reason leaves the unit's loaded ad available
    // for later.
    if (_showing)
        return fail(DisplayFailedCode, "Another full-screen ad is on screen");
    if (it == _units.end() || it->second.format != format || !it->second.ready)
        return fail(NotReadyCode, "The ad is not ready");
    // Cleared before the simulated failure, so a failed display also uses up the ad and another
    // load is needed.
    it->second.ready = false;
    if (_settings.DisplayFailure)
        return fail(DisplayFailedCode, "Simulated display failure");
    double duration =
        format == AdFormat::Rewarded ? _settings.RewardedSeconds : _settings.InterstitialSeconds;
    // The duration is copied, so SetSettings does not change an ad that is already running.
    _showing = Showing{format, unitId, Now(), duration};
    if (_verbose)
        Log::Message(std::string("Simulated ads: showing a ") + FormatLabel(format) + " ad");
    _worker->Post([&callbacks, unitId, info] {
        callbacks.Displayed.Invoke(unitId, info);
        callbacks.RevenuePaid.Invoke(unitId, info);
    });
}

// Tick, the close button and CompleteShownAd can all end an ad. The first to arrive takes _showing
// under the lock and later ones return, so Hidden is posted once per ad.
void MediationSdk::Finish(bool watchedToEnd) {
    std::lock_guard lock(_mutex);
    if (!_showing)
        return;
    auto shown = *_showing;
    _showing.reset();
    auto& callbacks = shown.format == AdFormat::Interstitial ? Interstitial : Rewarded;
    auto info = InfoFor(shown.unitId, shown.format);
    bool reward = shown.format == AdFormat::Rewarded && watchedToEnd;
    _worker->Post([&callbacks, shown, info, reward] {
        // The reward goes out before Hidden, so a Hidden handler can already know whether one was
        // earned.
        if (reward)
            callbacks.ReceivedReward.Invoke(shown.unitId, Reward{"reward", 1}, info);
        callbacks.Hidden.Invoke(shown.unitId, info);
    });
}

void MediationSdk::CloseShownAd() {
    bool watchedToEnd = false;
    {
        std::lock_guard lock(_mutex);
        if (!_showing)
            return;
        // For an ad of 30 seconds started at 20, closing at 49 gives false and closing at 50 gives
        // true.
        watchedToEnd = Now() >= _showing->startedAt + _showing->duration;
    }
    Finish(watchedToEnd);
}

void MediationSdk::CompleteShownAd() {
    Finish(true);
}

// Takes all waiting entries in one swap, even those without a due time, and finishes them in
// request order. The loop runs unlocked because FinishLoad locks for itself.
void MediationSdk::CompletePendingLoads() {
    std::vector<Pending> pending;
    {
        std::lock_guard lock(_mutex);
        pending.swap(_pending);
    }
    for (auto& p : pending)
        FinishLoad(p);
}

void MediationSdk::ExpandBanner(const std::string& unitId) {
    auto info = InfoFor(unitId, AdFormat::Banner);
    _worker->Post([this, unitId, info] {
        Banner.Expanded.Invoke(unitId, info);
        Banner.Collapsed.Invoke(unitId, info);
    });
}

// Decides under one lock and acts after releasing it, because FinishLoad, Finish and CurrentAd
// lock again. The initialization result is posted ahead of the load answers of the same frame.
void MediationSdk::Tick() {
    const double now = Now();
    std::vector<Pending> due;
    bool reportInitialization = false;
    SdkConfiguration configuration;
    std::optional<bool> finish;
    {
        std::lock_guard lock(_mutex);
        if (_initializing && !_initializationDue)
            _initializationDue = now + _settings.InitializationDelaySeconds;
        // The delay counts from the first frame that sees the request: with a delay of 2, one
        // first seen at 10 is answered by the first frame at or after 12. A delay of 0 is answered
        // in this same frame.
        for (auto& p : _pending)
            if (!p.due)
                p.due = now + _settings.LoadDelaySeconds;
        if (_initializing && now >= *_initializationDue) {
            _initializing = false;
            _initialized = _settings.InitializationSucceeds;
            reportInitialization = true;
            configuration = SdkConfiguration{_initialized, _settings.CountryCode};
        }
        // Waiting entries move to the front and due ones to the back, each group in request order,
        // so the tail can be copied out and erased. The loop above gave every entry a due time, so
        // *p.due is valid.
        auto split = std::stable_partition(_pending.begin(), _pending.end(),
                                           [now](const Pending& p) { return *p.due > now; });
        due.assign(split, _pending.end());
        _pending.erase(split, _pending.end());
        // An empty finish keeps the ad running, true ends it as watched and false as closed early.
        // The full duration is tested first, so a long frame that jumps past both points still
        // counts as watched.
        if (_showing) {
            if (now >= _showing->startedAt + _showing->duration)
                finish = true;
            else if (_settings.EarlyClose && now >= _showing->startedAt + _showing->duration / 2)
                finish = false;
        }
    }
    if (reportInitialization)
        _worker->Post([this, configuration] { OnSdkInitialized.Invoke(configuration); });
    for (auto& p : due)
        FinishLoad(p);
    if (finish)
        Finish(*finish);
    // Comes after Finish, so an ad that ended in this frame is no longer drawn.
    SimulatedAdOverlay::Present(CurrentAd(), VisibleBanner());
}

std::optional<ShownAd> MediationSdk::CurrentAd() const {
    std::lock_guard lock(_mutex);
    if (!_showing)
        return std::nullopt;
    double remaining = std::max(0.0, _showing->startedAt + _showing->duration - Now());
    return ShownAd{_showing->format, _showing->unitId, remaining};
}

std::optional<std::string> MediationSdk::VisibleBanner() const {
    std::lock_guard lock(_mutex);
    return _visibleBanner;
}

SimulatedAdsSettings MediationSdk::Settings() const {
    std::lock_guard lock(_mutex);
    return _settings;
}

// Reseeding restarts the sequence of fill draws. Loads that already have a due time keep it, but
// the fill rate is read when they finish.
void MediationSdk::SetSettings(const SimulatedAdsSettings& settings) {
    std::lock_guard lock(_mutex);
    _settings = settings;
    _random.seed(settings.Seed);
}

void MediationSdk::WaitForCallbacks() {
    _worker->WaitIdle();
}

std::int32_t MediationSdk::LoadRequestCount(const std::string& unitId) const {
    std::lock_guard lock(_mutex);
    auto it = _units.find(unitId);
    return it == _units.end() ? 0 : it->second.loadRequests;
}

std::int32_t MediationSdk::DebuggerOpenCount() const {
    std::lock_guard lock(_mutex);
    return _debuggerOpened;
}

std::vector<std::string> MediationSdk::InitializedUnitIds() const {
    std::lock_guard lock(_mutex);
    return {_initializedUnitIds.begin(), _initializedUnitIds.end()};
}

void MediationSdk::Reset() {
    // Waits before locking: a queued handler may need _mutex, and holding it here would block both
    // threads for good.
    _worker->WaitIdle();
    std::lock_guard lock(_mutex);
    _settings = SimulatedAdsSettings::Load();
    _random.seed(_settings.Seed);
    _sdkKey.clear();
    _verbose = false;
    _initialized = false;
    _initializing = false;
    _initializedUnitIds.clear();
    _units.clear();
    _pending.clear();
    _showing.reset();
    _visibleBanner.reset();
    _debuggerOpened = 0;
    // Raised rather than zeroed, so requests taken out before the reset cannot match again.
    ++_generation;
}

// Takes no lock, since Load, Show and Finish reach it with _mutex already held.
AdInfo MediationSdk::InfoFor(const std::string& unitId, AdFormat format) const {
    AdInfo info;
    info.AdUnitIdentifier = unitId;
    info.AdFormat = FormatLabel(format);
    info.NetworkName = NetworkName;
    info.NetworkPlacement = std::string("simulated-") + FormatLabel(format);
    info.Revenue = _settings.RevenuePerImpression;
    info.RevenuePrecision = "estimated";
    return info;
}

}  // namespace Platform::Ads

/*
 * Keeps the ads settings and the received revenue total in the device's preferences, partly
 * through PlayerPrefsPlus and partly through the preference store directly. No value is cached
 * here, so each getter reads the stored state and supplies a fallback when there is none. The
 * revenue list travels as JSON through ReceivedAdRevenueContainer, and a text that fails to parse
 * is removed on reading.
 */
#include "Common/Ads/AdsServiceSharedStorage.h"

#include "Common/Ads/ReceivedAdRevenueContainer.h"
#include "Engine/Scripts/Logging/KVLog.h"
#include "Engine/Scripts/PlayerPrefsPlus.h"
#include "Platform/Storage/PreferenceStore.h"

namespace Korvashane::Common::Ads::Mediation {

using Korvashane::Engine::PlayerPrefsPlus;

namespace {

#if defined(TESSALINE_DEVELOPMENT) && TESSALINE_DEVELOPMENT
constexpr bool DevelopmentBuild = true;
#else
constexpr bool DevelopmentBuild = false;
#endif

}  // namespace

// The three removal times share this pattern: ticks under a key of their own, with 0 as the
// fallback.
std::int64_t AdsServiceSharedStorage::MrecAdRemoveTime() const {
    return PlayerPrefsPlus::GetLong(MrecAdRemoveKey, 0);
}
void AdsServiceSharedStorage::SetMrecAdRemoveTime(std::int64_t ticks) {
    PlayerPrefsPlus::SetLong(MrecAdRemoveKey, ticks);
}
std::int64_t AdsServiceSharedStorage::InterstitialAdRemoveTime() const {
    return PlayerPrefsPlus::GetLong(InterstitialAdRemoveKey, 0);
}
void AdsServiceSharedStorage::SetInterstitialAdRemoveTime(std::int64_t ticks) {
    PlayerPrefsPlus::SetLong(InterstitialAdRemoveKey, ticks);
}
std::int64_t AdsServiceSharedStorage::BannerAdRemoveTime() const {
    return PlayerPrefsPlus::GetLong(BannerAdRemoveKey, 0);
}
void AdsServiceSharedStorage::SetBannerAdRemoveTime(std::int64_t ticks) {
    PlayerPrefsPlus::SetLong(BannerAdRemoveKey, ticks);
}

bool AdsServiceSharedStorage::HasConsent() const {
    // The fallback is 1, so a missing key reads as consent given. Any stored number other than 1
    // reads as no consent.
    return Platform::Storage::PreferenceStore::Instance().GetInt(ConsentStatusKey, 1) == 1;
}
void AdsServiceSharedStorage::SetHasConsent(bool value) {
    PlayerPrefsPlus::SetBool(ConsentStatusKey, value);
}

// Ticks are kept as decimal text. Text that does not parse and values up to 1 come back as 0: "1"
// gives 0, "2" gives 2.
std::int64_t AdsServiceSharedStorage::ConsentRequestDateTime() const {
    auto ticks = PlayerPrefsPlus::ParseLong(
        Platform::Storage::PreferenceStore::Instance().GetString(ConsentRequestTimeKey, "0"));
    return ticks && *ticks > 1 ? *ticks : 0;
}
void AdsServiceSharedStorage::SetConsentRequestDateTime(std::int64_t ticks) {
    Platform::Storage::PreferenceStore::Instance().SetString(ConsentRequestTimeKey, std::to_string(ticks));
    Platform::Storage::PreferenceStore::Instance().Save();
}

bool AdsServiceSharedStorage::HasUserAgreement() const {
    return PlayerPrefsPlus::GetBool(UserAgreementKey, false);
}
void AdsServiceSharedStorage::SetHasUserAgreement(bool value) {
    PlayerPrefsPlus::SetBool(UserAgreementKey, value);
}

std::set<std::string> AdsServiceSharedStorage::DisabledNetworks() const {
    // A missing list becomes an empty set, so callers need not tell the two apart.
    return PlayerPrefsPlus::GetStringSet(DisabledNetworksKey).value_or(std::set<std::string>{});
}
void AdsServiceSharedStorage::SetDisabledNetworks(const std::set<std::string>& networks) {
    PlayerPrefsPlus::SetArray(DisabledNetworksKey,
                              std::vector<std::string>(networks.begin(), networks.end()));
}

bool AdsServiceSharedStorage::IsLoggingEnabled() const {
    // Until a choice is stored, logging is on in development builds and off in others.
    return Platform::Storage::PreferenceStore::Instance().GetInt(LoggingEnabledKey,
                                                                 DevelopmentBuild ? 1 : 0) == 1;
}
void AdsServiceSharedStorage::SetIsLoggingEnabled(bool value) {
    PlayerPrefsPlus::SetBool(LoggingEnabledKey, value);
}

bool AdsServiceSharedStorage::IsTestModeEnabled() const {
    return PlayerPrefsPlus::GetBool(TestModeEnabledKey, false);
}
void AdsServiceSharedStorage::SetIsTestModeEnabled(bool value) {
    PlayerPrefsPlus::SetBool(TestModeEnabledKey, value);
}

// Not const, because reading can delete a damaged entry.
std::vector<SerializableReceivedAdRevenue> AdsServiceSharedStorage::AdRevenueReceivedTotal() {
    auto& store = Platform::Storage::PreferenceStore::Instance();
    auto text = store.GetString(AdRevenuePrefsKey, "");
    if (text.empty())
        return {};
    auto container = ReceivedAdRevenueContainer::FromJson(text);
    if (!container) {
        Korvashane::Engine::Logging::KVLog::LogError(
            "The stored ad revenue total is not a revenue list; it is discarded and counts from 0.");
        // Deleting the entry lets the next call take the empty path above instead of logging the
        // same error again.
        store.DeleteKey(AdRevenuePrefsKey);
        store.Save();
        return {};
    }
    return container->Data();
}

void AdsServiceSharedStorage::SetAdRevenueReceivedTotal(
    const std::vector<SerializableReceivedAdRevenue>& list) {
    auto& store = Platform::Storage::PreferenceStore::Instance();
    // An empty list removes the key, which the getter reads back as an empty list.
    if (list.empty())
        store.DeleteKey(AdRevenuePrefsKey);
    else
        store.SetString(AdRevenuePrefsKey, ReceivedAdRevenueContainer(list).ToJson());
    store.Save();
}

}  // namespace Korvashane::Common::Ads::Mediation

#pragma once
// The ads library's values in the preference store; every property reads or writes the store
// at each access. Date-times are tick counts (100 ns since 0001-01-01) as decimal text.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "Common/Ads/SerializableReceivedAdRevenue.h"

namespace Korvashane::Common::Ads::Mediation {

class AdsServiceSharedStorage {
public:
    static constexpr const char* MrecAdRemoveKey = "kv-d-d-h-s-asss-mrec-ad-rmd";
    static constexpr const char* InterstitialAdRemoveKey = "kv-d-d-h-s-asss-interstitial-ad-rmd";
    static constexpr const char* BannerAdRemoveKey = "kv-d-d-h-s-asss-banner-ad-rmd";
    static constexpr const char* ConsentStatusKey = "kv-d-d-h-s-asss-consent-status";
    static constexpr const char* ConsentRequestTimeKey = "kv-d-d-h-s-asss-consent-request-time";
    static constexpr const char* UserAgreementKey = "kv-d-d-h-s-asss-agreement";
    static constexpr const char* DisabledNetworksKey = "kv-c-d-a-asss-disabled-networks";
    static constexpr const char* LoggingEnabledKey = "kv-c-d-a-asss-logging-enabled";
    static constexpr const char* TestModeEnabledKey = "kv-c-d-a-asss-test-moden-enabled";
    static constexpr const char* AdRevenuePrefsKey = "kv-d-ad-received-revenue";

    std::int64_t MrecAdRemoveTime() const;
    void SetMrecAdRemoveTime(std::int64_t ticks);
    std::int64_t InterstitialAdRemoveTime() const;
    void SetInterstitialAdRemoveTime(std::int64_t ticks);
    std::int64_t BannerAdRemoveTime() const;
    void SetBannerAdRemoveTime(std::int64_t ticks);
    bool HasConsent() const;
    void SetHasConsent(bool value);
    // A stored tick count of 1 or less, or a text that is not one, reads as 0.
    std::int64_t ConsentRequestDateTime() const;
    void SetConsentRequestDateTime(std::int64_t ticks);
    bool HasUserAgreement() const;
    void SetHasUserAgreement(bool value);
    std::set<std::string> DisabledNetworks() const;
    void SetDisabledNetworks(const std::set<std::string>& networks);
    // On by default in a development build, off otherwise.
    bool IsLoggingEnabled() const;
    void SetIsLoggingEnabled(bool value);
    bool IsTestModeEnabled() const;
    void SetIsTestModeEnabled(bool value);

    // A stored text that is not a revenue list is logged, deleted and reads as empty, so the
    // next impression starts the total again instead of failing every time.
    static std::vector<SerializableReceivedAdRevenue> AdRevenueReceivedTotal();
    // An empty list deletes the key.
    static void SetAdRevenueReceivedTotal(const std::vector<SerializableReceivedAdRevenue>& list);
};

}  // namespace Korvashane::Common::Ads::Mediation

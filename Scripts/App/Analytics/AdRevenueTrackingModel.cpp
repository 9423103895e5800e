/*
 * Listens for ad revenue on the gateway and reports each event to both analytics sinks. Initialize
 * fixes the play day and subscribes; from then on the gateway drives OnAdRevenueReceived, which
 * calls the cloud report and then the attribution report. SendReceivedAdRevenue depends on the day
 * that Initialize stored. Dispose ends the subscriptions.
 */
#include "Scripts/App/Analytics/AdRevenueTrackingModel.h"

#include "Common/Ads/AdAnalyticsEvents.h"
#include "Scripts/App/Analytics/AttributionService.h"

namespace Korvashane::Tessaline::App::Analytics {

using Korvashane::Common::Ads::Mediation::AdAnalyticsEvents;
using Korvashane::Common::Ads::Mediation::AdRevenueEventArgs;
using Args = AdAnalyticsEvents::Args;

AdRevenueTrackingModel::AdRevenueTrackingModel(std::shared_ptr<Ads::IAdsGateway> adsGateway,
                                               std::shared_ptr<IAnalyticsService> cloudAnalyticsService,
                                               std::shared_ptr<IAnalyticsService> attributionService)
    : _adsRepository(std::move(adsGateway)),
      _cloudAnalyticsRepository(std::move(cloudAnalyticsService)),
      _attributionRepository(std::move(attributionService)) {}

AdRevenueTrackingModel::~AdRevenueTrackingModel() {
    // The subscribed handler holds a raw this pointer, so it must be disconnected before the
    // object goes away.
    Dispose();
}

void AdRevenueTrackingModel::Initialize() {
    // The day is read once here and not refreshed, so a run that passes midnight keeps the day it
    // started with.
    _currentNDay = _dayTracker.GetCurrentNDay();
    _subscriptions.push_back(_adsRepository->OnAdRevenueReceived(
        [this](const void*, const AdRevenueEventArgs& args) { OnAdRevenueReceived(args); }));
}

void AdRevenueTrackingModel::SendReceivedAdRevenue() {
    // The day is 0 until Initialize has run, so calling this earlier leaves the stored revenue
    // alone.
    if (_currentNDay > 0) {
        _adsRepository->GetReceivedAdRevenue();
        _adsRepository->ClearReceivedAdRevenue();
    }
}

void AdRevenueTrackingModel::Dispose() {
    for (auto& subscription : _subscriptions)
        subscription.Disconnect();
    // Emptying the list makes a second Dispose do nothing, as when the destructor follows an
    // explicit call. Initialize may subscribe again afterwards.
    _subscriptions.clear();
}

// The order matters on failure: an exception from the first report would keep the second from
// running.
void AdRevenueTrackingModel::OnAdRevenueReceived(const AdRevenueEventArgs& args) {
    LogCloudAnalyticsAdImpressionEvents(args);
    LogAttributionAdRevenueEvent(args);
}

// Session id and uptime are fetched for each event, so the uptime belongs to the moment of the
// report. An empty ad unit name is replaced by the unit's identifier.
void AdRevenueTrackingModel::LogCloudAnalyticsAdImpressionEvents(const AdRevenueEventArgs& args) {
    auto sessionId = _adsRepository->GetSessionId();
    auto sessionUptime = _adsRepository->GetSessionUptime();
    AnalyticsArgs parameters{
        {Args::AdPlatform, args.AdPlatform()},
        {Args::AdSource, args.NetworkName()},
        {Args::AdUnitName, args.AdUnitName().empty() ? args.AdUnitIdentifier() : args.AdUnitName()},
        {Args::AdFormat, args.AdType()},
        {Args::Value, args.Revenue()},
        {Args::Currency, args.CurrencyCode()},
        {Args::SessionId, sessionId},
        {Args::SessionUptime, sessionUptime},
    };
    // The same parameters go out under two event names, so a change to the list above affects
    // both.
    _cloudAnalyticsRepository->TrackEvent(AdAnalyticsEvents::AdImpression, parameters);
    _cloudAnalyticsRepository->TrackEvent(AdAnalyticsEvents::CustomAdImpression, parameters);
}

void AdRevenueTrackingModel::LogAttributionAdRevenueEvent(const AdRevenueEventArgs& args) {
    auto sessionId = _adsRepository->GetSessionId();
    auto sessionUptime = _adsRepository->GetSessionUptime();
    auto networkType = _adsRepository->GetAttributionAdRevenueMediationNetworkType();
    // This static call does not go through _attributionRepository, so the revenue record and the
    // impression event below are separate reports.
    AttributionService::LogAdRevenue(
        AttributionAdRevenueArgs(networkType, args.NetworkName(), args.Revenue(), args.CurrencyCode(),
                                 args.CountryCode(), args.AdUnitIdentifier(), args.Placement(), args.AdType(),
                                 args.RevenuePrecision(), args.NetworkPlacement(), args.DspName()));
    // Revenue goes out as text here, in the locale-independent form of AnalyticsValue, while the
    // cloud event carries the value itself.
    AnalyticsArgs parameters{
        {Args::Revenue, AnalyticsValue(args.Revenue()).ToString()},
        {Args::RevenuePrecision, args.RevenuePrecision()},
        {Args::Country, args.CountryCode()},
        {Args::NetworkName, args.NetworkName()},
        {Args::AdUnit, args.AdUnitIdentifier()},
        {Args::Placement, args.Placement()},
        {Args::NetworkPlacement, args.NetworkPlacement()},
        {Args::AdType, args.AdType()},
        {Args::DspName, args.DspName()},
        {Args::SessionId, sessionId},
        {Args::SessionUptime, sessionUptime},
    };
    _attributionRepository->TrackEvent(AdAnalyticsEvents::Impression, parameters);
}

}  // namespace Korvashane::Tessaline::App::Analytics

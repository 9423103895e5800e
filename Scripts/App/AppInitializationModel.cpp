#include "Scripts/App/AppInitializationModel.h"

#include <chrono>

#include "Engine/Scripts/Async/TaskRunExtentions.h"
#include "Engine/Scripts/Logging/KVLog.h"
#include "Platform/Async/SwitchToMainThread.h"
#include "Platform/Async/WhenAll.h"
#include "Vesk/Vesk/VeskApplication.h"
#include "Vesk/Vesk.Features.Authorization/IAuthorizationService.h"

namespace Korvashane::Tessaline::App {
namespace {

using Korvashane::Engine::Logging::KVLog;
using Platform::Async::Task;

constexpr std::chrono::seconds kSignInWait{10};

// The sign-in's own outcome is not this sequence's concern: only its end is waited for. The
// service is held until then, since the sign-in runs on inside it after the wait gives up.
Task<> SignInEnded(std::shared_ptr<Vesk::Features::Authorization::IAuthorizationService> /*service*/,
                   Task<Vesk::Core::Entities::User> signIn) {
    co_await signIn;
}

}  // namespace

AppInitializationModel::AppInitializationModel(
    std::shared_ptr<Ads::IAdsGateway> adsGateway, std::shared_ptr<Analytics::IAnalyticsService> cloudAnalyticsService,
    std::vector<std::shared_ptr<Analytics::IAnalyticsService>> analyticsServices,
    std::shared_ptr<Analytics::IAdRevenueTrackingModel> adRevenueTrackingModel)
    : _adsGateway(std::move(adsGateway)),
      _cloudAnalyticsService(std::move(cloudAnalyticsService)),
      _analyticsServices(std::move(analyticsServices)),
      _adRevenueTrackingModel(std::move(adRevenueTrackingModel)) {}

Vesk::Features::Initialization::ConfigurationArgs AppInitializationModel::ConfigurationArgs() {
    return Vesk::Features::Initialization::ConfigurationArgs(
        "Vesk Users Configuration", "Vesk Catalog Configuration", "Vesk Daily Challenges Configuration",
        "Vesk Currencies Configuration", "Vesk Game Properties Configuration", "Vesk Games Configuration",
        "Vesk Tournaments Configuration");
}

Task<> AppInitializationModel::Initialize() {
    _adRevenueTrackingModel->Initialize();
    co_await InitializeVesk();
    co_await TryInitializeService(_cloudAnalyticsService);
    co_await _adsGateway->Initiailze();
    co_await InitializeAnalytics();
    co_await Platform::Async::SwitchToMainThread();
    _adRevenueTrackingModel->SendReceivedAdRevenue();
}

Task<> AppInitializationModel::InitializeVesk() {
    try {
        auto vesk = Vesk::VeskApplication::GetInstance();
        co_await vesk->Initialize(ConfigurationArgs());
        Authorize().Forget();
    } catch (const std::exception& e) {
        KVLog::LogError(e);
    }
}

Task<> AppInitializationModel::Authorize() {
    try {
        auto service = Vesk::VeskApplication::GetInstance()->GetAuthorizationService();
        auto signIn = service->Authorize();
        co_await Korvashane::Engine::Async::TaskRunExtentions::Timeout(SignInEnded(service, std::move(signIn)),
                                                                       kSignInWait);
    } catch (const std::exception& e) {
        KVLog::LogError(e);
    }
}

Task<> AppInitializationModel::InitializeAnalytics() {
    std::vector<Task<>> tasks;
    for (const auto& service : _analyticsServices) tasks.push_back(TryInitializeService(service));
    co_await Platform::Async::WhenAll(std::move(tasks));
}

Task<> AppInitializationModel::TryInitializeService(std::shared_ptr<Analytics::IAnalyticsService> service) {
    try {
        co_await service->Initialize();
        co_await Platform::Async::SwitchToMainThread();
    } catch (const std::exception& e) {
        KVLog::LogError(e);
    }
}

}  // namespace Korvashane::Tessaline::App

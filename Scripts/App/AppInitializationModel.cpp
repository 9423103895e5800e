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
Task<> UntilTheSignInEnds(std::shared_ptr<Vesk::Features::Authorization::IAuthorizationService> /*service*/,
                   Task<Vesk::Core::Entities::User> signIn) {
    co_await signIn;
}

// Told whenever the sign-in ends, also long after the start-up's wait gave up on it.
Task<> TellWhenSignedIn(std::shared_ptr<Vesk::Features::Authorization::IAuthorizationService> service,
                        Task<Vesk::Core::Entities::User> signIn, Platform::Async::TaskCompletionSource<bool> ended) {
    try {
        co_await UntilTheSignInEnds(std::move(service), signIn);
    } catch (...) {
    }
    ended.TrySetResult(signIn.IsCompletedSuccessfully());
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
    return Run(_adsGateway, _cloudAnalyticsService, _analyticsServices, _adRevenueTrackingModel, _backendReady,
               _signInEnded);
}

// The game screen may go while the ads or a sink are still starting: the sequence then runs
// on to its end on these copies, never through the model.
Task<> AppInitializationModel::Run(std::shared_ptr<Ads::IAdsGateway> adsGateway,
                                   std::shared_ptr<Analytics::IAnalyticsService> cloudAnalyticsService,
                                   std::vector<std::shared_ptr<Analytics::IAnalyticsService>> analyticsServices,
                                   std::shared_ptr<Analytics::IAdRevenueTrackingModel> adRevenueTrackingModel,
                                   BackendReadySource backendReady, BackendReadySource signInEnded) {
    try {
        adRevenueTrackingModel->Initialize();
    } catch (...) {
        // No backend step follows: whoever waits for the backend learns it now.
        backendReady.TrySetResult(false);
        signInEnded.TrySetResult(false);
        throw;
    }
    co_await InitializeVesk(backendReady, signInEnded);
    co_await TryInitializeService(std::move(cloudAnalyticsService));
    co_await adsGateway->Initiailze();
    co_await InitializeAnalytics(std::move(analyticsServices));
    co_await Platform::Async::SwitchToMainThread();
    adRevenueTrackingModel->SendReceivedAdRevenue();
}

Task<> AppInitializationModel::InitializeVesk(BackendReadySource backendReady, BackendReadySource signInEnded) {
    try {
        auto vesk = Vesk::VeskApplication::GetInstance();
        co_await vesk->Initialize(ConfigurationArgs());
        Authorize(backendReady, signInEnded).Forget();
    } catch (const std::exception& e) {
        KVLog::LogError(e);
        backendReady.TrySetResult(false);
        signInEnded.TrySetResult(false);
    }
}

Task<> AppInitializationModel::Authorize(BackendReadySource backendReady, BackendReadySource signInEnded) {
    bool signedIn = false;
    bool started = false;
    try {
        auto service = Vesk::VeskApplication::GetInstance()->GetAuthorizationService();
        auto signIn = service->Authorize();
        started = true;
        TellWhenSignedIn(service, signIn, signInEnded).Forget();
        co_await Korvashane::Engine::Async::TaskRunExtentions::Timeout(UntilTheSignInEnds(service, signIn), kSignInWait);
        signedIn = signIn.IsCompletedSuccessfully();
    } catch (const std::exception& e) {
        KVLog::LogError(e);
    }
    if (!started)
        signInEnded.TrySetResult(false);
    // A sign-in refused or still trying leaves nobody the cloud would answer, for now.
    backendReady.TrySetResult(signedIn);
}

Task<> AppInitializationModel::InitializeAnalytics(
    std::vector<std::shared_ptr<Analytics::IAnalyticsService>> analyticsServices) {
    std::vector<Task<>> tasks;
    for (const auto& service : analyticsServices) tasks.push_back(TryInitializeService(service));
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

#pragma once
// Reports every paid impression to the cloud analytics and attribution services.
#include "Engine/Scripts/Flow/IDisposable.h"

namespace Korvashane::Tessaline::App::Analytics {

class IAdRevenueTrackingModel : public Korvashane::Engine::Flow::IDisposable {
public:
    ~IAdRevenueTrackingModel() override = default;
    virtual void Initialize() = 0;
    virtual void SendReceivedAdRevenue() = 0;
};

}  // namespace Korvashane::Tessaline::App::Analytics

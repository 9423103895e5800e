#pragma once
// The wheel's spin counters over the player data store. In a development build with the ads
// test mode on, a balance above DeveloperFreeSpinBalance always has a free spin.
#include <memory>

#include "Scripts/App/Ads/IAdsGateway.h"
#include "Scripts/Features/Game/FortuneWheel/IFortuneWheelModel.h"
#include "Scripts/Features/Game/User/IUserDataGateway.h"

namespace Korvashane::Tessaline::Features::Game {

class FortuneWheelModel : public IFortuneWheelModel {
public:
    static constexpr std::int32_t ResetFreeSpinCount = 1;
    static constexpr std::int32_t ResetAvailableSpinCount = 3;
    static constexpr std::int32_t DeveloperFreeSpinBalance = 1000000;

    // The ads gateway may be absent: there is then no test mode.
    FortuneWheelModel(std::shared_ptr<IUserDataGateway> userDataGateway, std::shared_ptr<App::Ads::IAdsGateway> adsGateway)
        : _userDataGateway(std::move(userDataGateway)), _adsGateway(std::move(adsGateway)) {}

    void Update() override;
    std::int32_t GetFortuneWheelFreeSpinCount() override;
    std::int32_t GetFortuneWheelAvailableSpinCount() override { return _userDataGateway->FortuneWheelAvailableSpinCount(); }
    std::chrono::sys_seconds GetNextFortuneWheelSpinCountUpdate() override {
        return _userDataGateway->NextFortuneWheelSpinCountUpdate();
    }

private:
    std::shared_ptr<IUserDataGateway> _userDataGateway;
    std::shared_ptr<App::Ads::IAdsGateway> _adsGateway;
};

}  // namespace Korvashane::Tessaline::Features::Game

/*
 * Refills the spin counters once the stored refill time has passed; the getters don't trigger
 * this, so Update has to run before them for the counts to be current.
 */
#include "Scripts/Features/Game/FortuneWheel/FortuneWheelModel.h"

#include "Scripts/Features/Game/Rewards/LocalClock.h"

namespace Korvashane::Tessaline::Features::Game {

void FortuneWheelModel::Update() {
    using namespace std::chrono;
    if (!LocalClock::IsAfter(_userDataGateway->NextFortuneWheelSpinCountUpdate()))
        return;
    const auto now = LocalClock::NowSeconds();
    // Counts are set, not added, so unspent spins don't carry over.
    _userDataGateway->SetFortuneWheelFreeSpinCount(ResetFreeSpinCount);
    _userDataGateway->SetFortuneWheelAvailableSpinCount(ResetAvailableSpinCount);
    // The next midnight on this clock: 15:20 today gives 00:00 tomorrow, however many days were
    // missed.
    _userDataGateway->SetNextFortuneWheelSpinCountUpdate(sys_seconds(floor<days>(now) + days(1)));
}

std::int32_t FortuneWheelModel::GetFortuneWheelFreeSpinCount() {
#ifdef TESSALINE_DEVELOPMENT
    if (_adsGateway && _adsGateway->IsTestModeEnabled() && _userDataGateway->Balance() > DeveloperFreeSpinBalance)
        return 1;
#endif
    return _userDataGateway->FortuneWheelFreeSpinCount();
}

}  // namespace Korvashane::Tessaline::Features::Game

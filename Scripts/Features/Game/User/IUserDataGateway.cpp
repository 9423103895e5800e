/*
 * Owns one receiver list for each event, shared by the whole process, and passes each notification
 * to the receivers in its list. The accessors create the lists, and the Notify functions go
 * through those same accessors.
 */
#include "Scripts/Features/Game/User/IUserDataGateway.h"

namespace Korvashane::Tessaline::Features::Game {

namespace {
// With no extra arguments the receivers are called with none, which serves the void lists. If a
// receiver throws, the loop ends and the later ones are not called.
template <typename T, typename... Args>
void Raise(Engine::Flow::ReceiverList<T>& list, const Args&... args) {
    auto receivers = list.Take();
    for (const auto& receiver : *receivers) receiver(args...);
}
}  // namespace

Engine::Flow::ReceiverList<std::string>& IUserDataGateway::EventsChannel::OnActiveBottleStyleIdChanged() {
    // A local static is built on the first call, and C++ makes that safe across threads. Other
    // static objects can therefore subscribe during start-up, whatever the order of
    // initialisation.
    static Engine::Flow::ReceiverList<std::string> list;
    return list;
}
Engine::Flow::ReceiverList<std::string>& IUserDataGateway::EventsChannel::OnActiveBackgroundStyleIdChanged() {
    static Engine::Flow::ReceiverList<std::string> list;
    return list;
}
Engine::Flow::ReceiverList<std::int32_t>& IUserDataGateway::EventsChannel::OnBalanceChanged() {
    static Engine::Flow::ReceiverList<std::int32_t> list;
    return list;
}
Engine::Flow::ReceiverList<void>& IUserDataGateway::EventsChannel::OnHintsChanged() {
    static Engine::Flow::ReceiverList<void> list;
    return list;
}
Engine::Flow::ReceiverList<void>& IUserDataGateway::EventsChannel::OnFortuneWheelChanged() {
    static Engine::Flow::ReceiverList<void> list;
    return list;
}

void IUserDataGateway::EventsChannel::NotifyActiveBottleStyleIdChanged(const std::string& styleId) {
    Raise(OnActiveBottleStyleIdChanged(), styleId);
}
void IUserDataGateway::EventsChannel::NotifyActiveBackgroundStyleIdChanged(const std::string& styleId) {
    Raise(OnActiveBackgroundStyleIdChanged(), styleId);
}
void IUserDataGateway::EventsChannel::NotifyBalanceChanged(std::int32_t balance) { Raise(OnBalanceChanged(), balance); }
void IUserDataGateway::EventsChannel::NotifyHintsChanged() { Raise(OnHintsChanged()); }
void IUserDataGateway::EventsChannel::NotifyFortuneWheelChanged() { Raise(OnFortuneWheelChanged()); }

}  // namespace Korvashane::Tessaline::Features::Game

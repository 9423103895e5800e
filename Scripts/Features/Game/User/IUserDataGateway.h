/*
 * Defines an abstract store of player values, mostly as pairs of setter and getter, with a nested
 * channel of static events. The channel belongs to no instance, so a receiver subscribes once and
 * hears a change whichever gateway object announces it.
 */
#pragma once
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Scripts/Flow/ReceiverList.h"

namespace Korvashane::Tessaline::Features::Game {

// The player's own counters and settings, kept in the preference store.
class IUserDataGateway {
public:
    // Process-wide change events. Add and Remove on the lists are safe from any thread;
    // the Notify functions call the receivers in subscription order on the calling thread.
    class EventsChannel {
    public:
        // Returns the one shared list by reference; subscribing to a copy of it would not be the
        // same as subscribing here.
        static Engine::Flow::ReceiverList<std::string>& OnActiveBottleStyleIdChanged();
        static Engine::Flow::ReceiverList<std::string>& OnActiveBackgroundStyleIdChanged();
        static Engine::Flow::ReceiverList<std::int32_t>& OnBalanceChanged();
        // A void list passes no value, so receivers must read the counts for themselves.
        static Engine::Flow::ReceiverList<void>& OnHintsChanged();
        static Engine::Flow::ReceiverList<void>& OnFortuneWheelChanged();

        // These functions store nothing: they hand the given value to the receivers, so the caller
        // must save the new value separately.
        static void NotifyActiveBottleStyleIdChanged(const std::string& styleId);
        static void NotifyActiveBackgroundStyleIdChanged(const std::string& styleId);
        static void NotifyBalanceChanged(std::int32_t balance);
        static void NotifyHintsChanged();
        static void NotifyFortuneWheelChanged();
    };

    // Lets an implementation be destroyed correctly through a pointer to this interface.
    virtual ~IUserDataGateway() = default;

    virtual void CollectBottleStyleId(const std::string& bottleStyleId) = 0;
    virtual void CollectBackgroundStyleId(const std::string& backgroundStyleId) = 0;
    // Returned by value, so changing the vector does not change the collection; additions go
    // through the Collect functions.
    virtual std::vector<std::string> CollectedBottlesStylesIds() = 0;
    virtual std::vector<std::string> CollectedBackgroundsStylesIds() = 0;
    virtual void SetPurchasedBottlesCount(std::int32_t value) = 0;
    virtual std::int32_t PurchasedBottlesCount() = 0;
    virtual void SetPurchasedBackgroundsCount(std::int32_t value) = 0;
    virtual std::int32_t PurchasedBackgroundsCount() = 0;
    virtual void SetActiveBottleStyleId(const std::string& value) = 0;
    virtual std::string ActiveBottleStyleId() = 0;
    virtual void SetActiveBackgroundStyleId(const std::string& value) = 0;
    virtual std::string ActiveBackgroundStyleId() = 0;
    virtual void SetBalance(std::int32_t value) = 0;
    virtual std::int32_t Balance() = 0;
    virtual void SetFortuneWheelFreeSpinCount(std::int32_t value) = 0;
    virtual std::int32_t FortuneWheelFreeSpinCount() = 0;
    virtual void SetFortuneWheelAvailableSpinCount(std::int32_t value) = 0;
    virtual std::int32_t FortuneWheelAvailableSpinCount() = 0;
    // The type counts whole seconds of system time, so a finer time point must be rounded
    // explicitly before it is passed.
    virtual void SetNextFortuneWheelSpinCountUpdate(std::chrono::sys_seconds value) = 0;
    virtual std::chrono::sys_seconds NextFortuneWheelSpinCountUpdate() = 0;
    virtual void SetNextAdRewardAvailable(std::chrono::sys_seconds value) = 0;
    virtual std::chrono::sys_seconds NextAdRewardAvailable() = 0;
    virtual void SetGiftFillPercent(std::int32_t value) = 0;
    virtual std::int32_t GiftFillPercent() = 0;
    virtual void SetOpenedChestsCounter(std::int32_t value) = 0;
    virtual std::int32_t OpenedChestsCounter() = 0;
    virtual void SetTakenGiftsCounter(std::int32_t value) = 0;
    virtual std::int32_t TakenGiftsCounter() = 0;
    virtual void SetLastCompletedLevelIndex(std::int32_t value) = 0;
    virtual std::int32_t LastCompletedLevelIndex() = 0;
    // StoreReviewPresenter copies LastCompletedLevelIndex here when its view is ready, so this
    // marks when the player was asked, not whether they agreed.
    virtual void SetLastCompletedLevelIndexOnStoreReview(std::int32_t value) = 0;
    virtual std::int32_t LastCompletedLevelIndexOnStoreReview() = 0;
    virtual void SetAdRewardCompletedLevelsCount(std::int32_t value) = 0;
    virtual std::int32_t AdRewardCompletedLevelsCount() = 0;
    virtual void SetFreeAddBottleHintsCount(std::int32_t value) = 0;
    virtual std::int32_t FreeAddBottleHintsCount() = 0;
    virtual void SetFreeLightbulbHintsCount(std::int32_t value) = 0;
    virtual std::int32_t FreeLightbulbHintsCount() = 0;
    virtual void SetUndoHintsCount(std::int32_t value) = 0;
    virtual std::int32_t UndoHintsCount() = 0;
    // Set to true when the player picks Rate, before the store flow starts, so it does not prove
    // that a review was left.
    virtual void SetIsUserRatedApp(bool value) = 0;
    virtual bool IsUserRatedApp() = 0;
    // These three share their names with static functions of EventsChannel but are virtual and
    // called on an instance. The style events have no counterpart here.
    virtual void NotifyHintsChanged() = 0;
    virtual void NotifyFortuneWheelChanged() = 0;
    // Takes no balance, whereas the channel's function of the same name needs one, so an
    // implementation that forwards to it must supply the value.
    virtual void NotifyBalanceChanged() = 0;
};

}  // namespace Korvashane::Tessaline::Features::Game

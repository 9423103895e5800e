/*
 * Gives game code typed access to the player's saved data behind the IUserDataGateway interface.
 * The values are mostly handled in setter and getter pairs that share one key of PrefsKeys and
 * pass through static helpers, which need no object state. A getter answers with a default when
 * nothing is stored, so a new profile needs no setup step. Numbers are stored as given, with no
 * clamping, so callers keep counts and percentages within range.
 */
#pragma once
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "Scripts/Features/Game/User/IUserDataGateway.h"

namespace Korvashane::Tessaline::Features::Game {

// The player data store over the game's preference store. It keeps nothing in memory, so
// every instance sees the same values; every write is saved at once, so coins and progress
// survive a crash.
class UserDataGateway : public IUserDataGateway {
public:
    // Serves two purposes: it is the active bottle style when none is stored, and it is added to
    // each reading of the collected bottle styles. The id must therefore name a style that exists
    // for every player.
    static constexpr const char* DefaultBottleStyleId = "Bottle_01";
    // Plays the same two parts for backgrounds.
    static constexpr const char* DefaultBackgroundStyleId = "Background_01";

    // The texts are the names under which existing players' data is saved. Changing one makes the
    // old entry unreachable and its getter falls back to the default; renaming only the constant
    // does no harm. Two constants must not share a text, or their values would overwrite each
    // other.
    class PrefsKeys {
    public:
        static constexpr const char* Balance = "kv-tl-f-g-balance";
        static constexpr const char* ActiveBottleStyleId = "kv-tl-f-g-active-bottle-style-id";
        static constexpr const char* ActiveBackgroundStyleId = "kv-tl-f-g-active-background-style-id";
        // Holds a list of ids joined by the separator, not a single id, so it is read and written
        // through GetCollected and Collect.
        static constexpr const char* CollectedBottlesStylesIds = "kv-tl-f-g-collected-bottles-styles-ids";
        static constexpr const char* CollectedBackgroundsStylesIds = "kv-tl-f-g-collected-backgrounds-styles-ids";
        static constexpr const char* LastCompletedLevelIndex = "kv-tl-f-g-last-completed-level-index";
        static constexpr const char* LastCompletedLevelIndexOnStoreReview =
            "kv-tl-f-g-last-completed-level-index-on-store-review";
        // The constant and its stored text are spelled differently; the stored text is the one
        // that must stay.
        static constexpr const char* TakenGifsCounter = "kv-tl-f-g-taken-gifts-counter";
        static constexpr const char* OpenedChestsCounter = "kv-tl-f-g-opened-chests-counter";
        static constexpr const char* GiftFillPercent = "kv-tl-f-g-gift-fill-percent";
        static constexpr const char* IsUserRatedApp = "kv-tl-f-g-is-user-rated-app";
        static constexpr const char* FreeAddBottleHintsCount = "kv-tl-f-g-FreeAddBottleHintsCount";
        static constexpr const char* FreeLightbulbHintsCount = "kv-tl-f-g-FreeLightbulbHintsCount";
        // Holds seconds since 1970 as text, so GetInt is not the way to read it.
        static constexpr const char* NextAdRewardAvailable = "kv-tl-f-g-NextAdRewardAvailableTimestamp";
        static constexpr const char* PurchasedBottlesCount = "kv-tl-f-g-PurchasedBottlesCount";
        static constexpr const char* PurchasedBackgroundsCount = "kv-tl-f-g-PurchasedBackgroundsCount";
        static constexpr const char* UndoHintsCount = "kv-tl-f-g-UndoHintsCount";
        static constexpr const char* FortuneWheelFreeSpinCount = "kv-tl-f-g-FortuneWheelFreeSpinCount";
        static constexpr const char* FortuneWheelAvailableSpinCount = "kv-tl-f-g-FortuneWheelAvailableSpinCount";
        // Uses the same text form as the other timestamp entry.
        static constexpr const char* NextFortuneWheelSpinCountUpdate =
            "kv-tl-f-g-NextFortuneWheelSpinCountUpdateTimestamp";
        static constexpr const char* AdRewardCompletedLevelsCount = "kv-tl-f-g-AdRewardCompletedLevelsCount";
    };

    // 0001-01-01 00:00:00, the reading of a timestamp never written.
    static constexpr std::chrono::sys_seconds MinDate{std::chrono::seconds(-62135596800LL)};

    // Instances hold no fields, so creating or dropping one costs nothing and affects no stored
    // data.
    UserDataGateway() = default;

    // An id holding the list separator "|" is refused with a warning: it would split in two.
    void CollectBottleStyleId(const std::string& bottleStyleId) override;
    void CollectBackgroundStyleId(const std::string& backgroundStyleId) override;
    // Returns a fresh list that includes the default style, even for a player who has collected
    // nothing. Changing the returned list does not change the stored one.
    std::vector<std::string> CollectedBottlesStylesIds() override;
    std::vector<std::string> CollectedBackgroundsStylesIds() override;
    void SetPurchasedBottlesCount(std::int32_t value) override;
    std::int32_t PurchasedBottlesCount() override;
    void SetPurchasedBackgroundsCount(std::int32_t value) override;
    std::int32_t PurchasedBackgroundsCount() override;
    // Saves the id and raises the change event. It does not check that the id is among the
    // collected ones.
    void SetActiveBottleStyleId(const std::string& value) override;
    // Gives the default style when the entry is absent or empty.
    std::string ActiveBottleStyleId() override;
    void SetActiveBackgroundStyleId(const std::string& value) override;
    std::string ActiveBackgroundStyleId() override;
    // Replaces the whole amount and raises no event here. To add 10 coins, read Balance, write the
    // sum, then call NotifyBalanceChanged.
    void SetBalance(std::int32_t value) override;
    std::int32_t Balance() override;
    void SetFortuneWheelFreeSpinCount(std::int32_t value) override;
    std::int32_t FortuneWheelFreeSpinCount() override;
    void SetFortuneWheelAvailableSpinCount(std::int32_t value) override;
    std::int32_t FortuneWheelAvailableSpinCount() override;
    // Takes whole seconds; finer time must be rounded by the caller before the call.
    void SetNextFortuneWheelSpinCountUpdate(std::chrono::sys_seconds value) override;
    // A stored text that is not a timestamp of the years 1 to 9999 logs an error and reads
    // as MinDate; the entry is left as it is.
    std::chrono::sys_seconds NextFortuneWheelSpinCountUpdate() override;
    void SetNextAdRewardAvailable(std::chrono::sys_seconds value) override;
    std::chrono::sys_seconds NextAdRewardAvailable() override;
    void SetGiftFillPercent(std::int32_t value) override;
    std::int32_t GiftFillPercent() override;
    void SetOpenedChestsCounter(std::int32_t value) override;
    std::int32_t OpenedChestsCounter() override;
    void SetTakenGiftsCounter(std::int32_t value) override;
    std::int32_t TakenGiftsCounter() override;
    void SetLastCompletedLevelIndex(std::int32_t value) override;
    // Gives -1 until a level index has been stored.
    std::int32_t LastCompletedLevelIndex() override;
    void SetLastCompletedLevelIndexOnStoreReview(std::int32_t value) override;
    // Gives -1 until written, in the same way as LastCompletedLevelIndex.
    std::int32_t LastCompletedLevelIndexOnStoreReview() override;
    void SetAdRewardCompletedLevelsCount(std::int32_t value) override;
    std::int32_t AdRewardCompletedLevelsCount() override;
    void SetFreeAddBottleHintsCount(std::int32_t value) override;
    // Starts at 2 for a player with no stored count.
    std::int32_t FreeAddBottleHintsCount() override;
    void SetFreeLightbulbHintsCount(std::int32_t value) override;
    // Starts at 2 as well, under its own key, so the two kinds of hint run down separately.
    std::int32_t FreeLightbulbHintsCount() override;
    void SetUndoHintsCount(std::int32_t value) override;
    // Starts at 6 for a player with no stored count.
    std::int32_t UndoHintsCount() override;
    void SetIsUserRatedApp(bool value) override;
    bool IsUserRatedApp() override;
    // Carries no values, and one call covers all hint counts. Call it after the last hint setter
    // of a change, so that listeners read the finished state.
    void NotifyHintsChanged() override;
    // Also carries no values; listeners read the spin counts and the update time themselves.
    void NotifyFortuneWheelChanged() override;
    void NotifyBalanceChanged() override;

private:
    static std::int32_t GetInt(const char* key, std::int32_t defaultValue);
    static void SetInt(const char* key, std::int32_t value);
    static void SetString(const char* key, const std::string& value);
    // Does not throw on a text it cannot read: it logs and gives MinDate, a moment that lies
    // before any present time.
    static std::chrono::sys_seconds GetTimestamp(const char* key);
    static void SetTimestamp(const char* key, std::chrono::sys_seconds value);
    // Expects a key whose entry is a list; the default id is appended to what was read.
    static std::vector<std::string> GetCollected(const char* key, const char* defaultId);
    static void Collect(const char* key, const std::string& id);
};

}  // namespace Korvashane::Tessaline::Features::Game

/*
 * Runs the rules of a game in progress: setting up or loading a board, pouring, hints, undo, the
 * extra bottle and the rewards at the end. The live board is _bottles; outsiders get immutable
 * snapshots, and the same snapshots form the undo history. A pour saves a snapshot, moves the
 * water, and when the board is solved goes through FinishLevel, which writes the rewards to the
 * user gateway. The uses left for adding a bottle and the number of bottles on the board must stay
 * in step, since loading, undo and AddBottle rely on it.
 */
#include "Scripts/Features/Game/Model/GameModel.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "Engine/Scripts/Logging/KVLog.h"
#include "Platform/Core/Exceptions.h"
#include "Scripts/Features/Game/Data/LevelValidator.h"

namespace Korvashane::Tessaline::Features::Game {

using Engine::Logging::KVLog;

namespace {

constexpr std::int32_t LeastId = std::numeric_limits<std::int32_t>::min();

// Ids created in play count up from the least value and wrap past the greatest, without
// signed overflow.
std::int32_t TakeId(std::int32_t& counter) {
    const auto id = counter;
    counter = static_cast<std::int32_t>(static_cast<std::uint32_t>(counter) + 1u);
    return id;
}

// Adds in 64 bits and throws when the sum does not fit in 32: 2147483647 + 1 is refused, with the
// text in what naming the counter concerned.
std::int32_t CheckedAdd(std::int32_t a, std::int32_t b, const char* what) {
    const auto sum = static_cast<std::int64_t>(a) + b;
    if (sum < std::numeric_limits<std::int32_t>::min() || sum > std::numeric_limits<std::int32_t>::max())
        throw Platform::ArgumentOutOfRangeException(fmt::format("{} overflows: {} + {}", what, a, b));
    return static_cast<std::int32_t>(sum);
}

const char* BoolText(bool value) { return value ? "True" : "False"; }

// A stored index no play can reach (a hand-edited or damaged preference file) would leave
// the board empty on every start: the game starts over at the first level instead.
std::int32_t LevelAfterStored(std::int32_t lastCompleted) {
    // A stored -1 leads to level 0 and a stored 41 to level 42. The greatest value is refused too,
    // because adding 1 would overflow.
    if (lastCompleted >= -1 && lastCompleted < std::numeric_limits<std::int32_t>::max()) return lastCompleted + 1;
    KVLog::LogError(fmt::format("The stored level index {} is out of range; starting at the first level", lastCompleted));
    return 0;
}

// The add-bottle uses left must match the board: none used means no extra bottle, any used
// means exactly one extra bottle after the level's own. Otherwise a later use would grow one
// of the level's bottles past its full capacity and the level could never be solved.
std::optional<std::string> FindAddBottleProblem(const GameState& state) {
    const auto uses = state.AddBottleHintsCount();
    if (uses < 0 || uses > GameModel::DefaultAddBottleHintsCount)
        return fmt::format("add-bottle uses {} out of 0..{}", uses, GameModel::DefaultAddBottleHintsCount);
    // For a level of 5 bottles, 5 are expected while no use is spent and 6 after the first;
    // further uses enlarge the sixth and add none.
    const auto expected = state.Level().Bottles().size() + (uses < GameModel::DefaultAddBottleHintsCount ? 1 : 0);
    if (state.Bottles().size() != expected)
        return fmt::format("{} bottles with {} add-bottle uses left, {} expected", state.Bottles().size(), uses,
                           expected);
    return std::nullopt;
}

}  // namespace

GameModel::GameModel(std::shared_ptr<IGameDataGateway> gameDataGateway,
                     std::shared_ptr<IUserDataGateway> userDataGateway,
                     std::shared_ptr<ITessalineDailyChallengeGameRepository> tessalineDailyChallengeGameRepository)
    : _gameDataGateway(std::move(gameDataGateway)),
      _userDataGateway(std::move(userDataGateway)),
      _tessalineDailyChallengeGameRepository(std::move(tessalineDailyChallengeGameRepository)) {
    // The daily challenge repository is not checked here: without one, SaveDailyChallenge logs an
    // error and play goes on.
    if (!_gameDataGateway) throw Platform::ArgumentNullException("gameDataGateway");
    if (!_userDataGateway) throw Platform::ArgumentNullException("userDataGateway");
}

void GameModel::FillBoard(const std::vector<Bottle>& bottles) {
    _bottles.clear();
    // Leaves room for the one bottle AddBottle may append.
    _bottles.reserve(bottles.size() + 1);
    for (const auto& b : bottles) _bottles.emplace_back(b);
}

std::vector<Bottle> GameModel::Snapshot() const {
    std::vector<Bottle> snapshot;
    snapshot.reserve(_bottles.size());
    for (const auto& b : _bottles) snapshot.push_back(b.ToImmutable());
    return snapshot;
}

// Returns null for an unknown id. The pointer refers into _bottles, so it must not be kept across
// a FillBoard or an added bottle.
MutableBottle* GameModel::FindBottle(std::int32_t id) {
    for (auto& b : _bottles)
        if (b.Id() == id) return &b;
    return nullptr;
}

void GameModel::SetUpLevel(std::int32_t index) {
    // The level is fetched before any field changes, so if the lookup throws, the current game is
    // left intact.
    auto level = _gameDataGateway->GetLevel(index);
    _isDailyChallenge = false;
    _dailyChallengeGameProperties.reset();
    _bottles.clear();
    _levelHistory.clear();
    _lastWaterId = LeastId;
    _lastBottleId = LeastId;
    _activeLevel = std::move(level);
    _isLevelCompleted = false;
    _addBottleHintsCount = DefaultAddBottleHintsCount;
    FillBoard(_activeLevel.Bottles());
}

void GameModel::ResetIdCounters() {
    // A loaded game may already hold layers and an extra bottle created in play (ids counted
    // up from the least value): continue after them so no id is handed out twice.
    _lastWaterId = LeastId;
    _lastBottleId = LeastId;
    // Negative ids count as created in play. The counter holds the next id to give out, so finding
    // LeastId + 2 moves it to LeastId + 3, while lower ids leave it alone.
    auto advance = [](std::int32_t& counter, std::int32_t id) {
        if (id < 0 && id >= counter && id != std::numeric_limits<std::int32_t>::max()) counter = id + 1;
    };
    for (const auto& bottle : _bottles) {
        advance(_lastBottleId, bottle.Id());
        for (const auto& w : bottle.GetWater()) advance(_lastWaterId, w.Id());
    }
    // The level's own layers are scanned as well, because RestartLevel puts them back on the board
    // without resetting the counters.
    for (const auto& bottle : _activeLevel.Bottles())
        for (const auto& w : bottle.Content()) advance(_lastWaterId, w.Id());
}

void GameModel::StartGame() { SetUpLevel(LevelAfterStored(_userDataGateway->LastCompletedLevelIndex())); }

void GameModel::LoadLastLevel() { StartGame(); }

void GameModel::LoadGameState(const GameState& state,
                              const std::optional<DailyChallengeGameProperties>& challengeGameProperties) {
    // There are two degrees of refusal: an invalid level abandons the saved game for the stored
    // progress, whereas invalid bottles keep the level and merely lay it out afresh.
    if (auto problem = LevelValidator::FindProblem(state.Level().Bottles())) {
        KVLog::LogError(fmt::format("Saved game refused, its level is invalid: {}; starting the next level", *problem));
        StartGame();
        return;
    }
    _dailyChallengeGameProperties = challengeGameProperties;
    _isDailyChallenge = challengeGameProperties.has_value();
    _activeLevel = state.Level();
    _levelHistory.clear();
    // The count of bottles is compared with the uses left first; the validator looks at the
    // bottles when that count fits.
    auto problem = FindAddBottleProblem(state);
    if (!problem) problem = LevelValidator::FindProblem(state.Bottles());
    if (problem) {
        KVLog::LogError(fmt::format("Saved game refused, its bottles are invalid: {}; the level starts fresh", *problem));
        FillBoard(_activeLevel.Bottles());
        _addBottleHintsCount = DefaultAddBottleHintsCount;
        _isLevelCompleted = false;
    } else {
        FillBoard(state.Bottles());
        _addBottleHintsCount = state.AddBottleHintsCount();
        _isLevelCompleted = state.IsLevelCompleted();
    }
    // Has to follow both FillBoard branches, since it reads the ids from the board just laid out.
    ResetIdCounters();
}

bool GameModel::StartNextLevel(bool skip) {
    if (!skip && !_isLevelCompleted) {
        KVLog::LogMessage("Active level is not completed!");
        return false;
    }
    // A daily challenge does not move the main progress, so play resumes after the last level
    // stored there. Otherwise the next index follows the active level, and an overflow throws
    // before the board is touched.
    const auto next = _isDailyChallenge ? LevelAfterStored(_userDataGateway->LastCompletedLevelIndex())
                                        : CheckedAdd(_activeLevel.Index(), 1, "level index");
    SetUpLevel(next);
    return true;
}

LevelResult GameModel::SkipLevel() {
    if (_isDailyChallenge) SaveDailyChallenge(100);
    // FinishLevel does not ask whether the board is solved, so a skipped level earns the same
    // rewards and counts as completed.
    return FinishLevel();
}

std::vector<Bottle> GameModel::GetBottles() { return Snapshot(); }

Level GameModel::GetLevel() { return _activeLevel; }

GameState GameModel::GetGameState() {
    return GameState(_activeLevel, Snapshot(), _addBottleHintsCount, _isLevelCompleted, false);
}

GameState GameModel::CreateNewGameState(const Level& level, const std::vector<Bottle>& bottles) {
    return GameState(level, bottles, DefaultAddBottleHintsCount, false, false);
}

// Collects the useful pours, then picks one: a pour that completes a bottle wins at once,
// otherwise the largest whole top layer. If that best pour moves a single unit, the choice goes to
// the source with the largest layer under its top. The hint is remembered to steer the next call.
std::optional<LightbulbHint> GameModel::GetLightbulbHint() {
    struct Candidate {
        const MutableBottle* from;
        const MutableBottle* to;
    };
    std::vector<Candidate> candidates;
    for (const auto& s : _bottles) {
        if (s.IsEmpty() || s.IsFullOnlyOneWaterColor()) continue;
        for (const auto& t : _bottles) {
            if (&t == &s) continue;
            if (!s.CanPourTo(t)) continue;
            // Drops the exact reverse of the previous hint; otherwise two hints in a row could
            // send the same water there and back.
            if (_lastLightbulbHint && _lastLightbulbHint->From().Id() == t.Id() &&
                _lastLightbulbHint->To().Id() == s.Id())
                continue;
            // Moving a bottle of one colour into an empty one just swaps the two and brings the
            // board no closer to solved.
            if (s.HasOnlyOneWaterColor() && t.IsEmpty()) continue;
            candidates.push_back({&s, &t});
        }
    }

    const Candidate* taken = nullptr;
    std::int32_t takenAmount = 0;
    bool completes = false;
    for (const auto& c : candidates) {
        const auto topVolume = c.from->GetTopWater().Volume();
        const auto amount = std::min(c.to->GetEmptyVolume(), topVolume);
        // A target with a single layer of 3 out of 4 that takes 1 more unit reaches its greatest
        // capacity, so the search stops here.
        if (c.to->LayerCount() == 1 && static_cast<std::int64_t>(c.to->GetWaterVolume()) + amount == c.to->MaxVolume()) {
            taken = &c;
            takenAmount = amount;
            completes = true;
            break;
        }
        // Counts only pours that move the whole top layer: with a top of 2 and room for 1 the pour
        // is passed over. The strict comparison keeps the earliest of equal candidates.
        if (amount >= topVolume && (taken == nullptr || amount > takenAmount)) {
            taken = &c;
            takenAmount = amount;
        }
    }

    if (taken != nullptr && !completes && takenAmount == 1) {
        std::int32_t largestSecond = 0;
        for (const auto& c : candidates) {
            // The layer below the top is read at size - 2, which needs at least two layers. If no
            // source has them, the earlier choice stands.
            if (c.from->LayerCount() < 2) continue;
            const auto waters = c.from->GetWater();
            const auto second = waters[waters.size() - 2].Volume();
            if (second > largestSecond) {
                largestSecond = second;
                taken = &c;
            }
        }
    }

    if (taken == nullptr) {
        _lastLightbulbHint.reset();
        return std::nullopt;
    }
    // Stores snapshots instead of the candidate pointers, which would dangle once the board is
    // refilled.
    _lastLightbulbHint = LightbulbHint(taken->from->ToImmutable(), taken->to->ToImmutable());
    return _lastLightbulbHint;
}

// Throws for equal or unknown ids, which are caller errors, and returns nullopt for a pour the
// rules forbid, leaving the board and history as they were.
std::optional<PourWaterResult> GameModel::PourWater(std::int32_t fromBottleId, std::int32_t toBottleId) {
    if (fromBottleId == toBottleId)
        throw Platform::InvalidOperationException(
            "Pour water from same bottle is not permitted: " +
            fmt::format("fromBottleId '{0}' = toBottleId '{1}'", fromBottleId, toBottleId));
    auto* from = FindBottle(fromBottleId);
    auto* to = FindBottle(toBottleId);
    if (from == nullptr || to == nullptr)
        throw Platform::ArgumentNullException(fmt::format("Bottles not found for {0} & {1}", fromBottleId, toBottleId));
    if (_isLevelCompleted || !from->CanPourTo(*to)) return std::nullopt;
    // Water beyond the capacity (a board that was never valid) must not turn into a negative pour.
    if (to->GetEmptyVolume() <= 0) return std::nullopt;

    // Recorded before the first change, and after the checks, so that each history entry stands
    // for one real pour.
    _levelHistory.push_back(Snapshot());
    // An empty target first gets a layer of volume 0 in the poured colour, because the steps below
    // read its top layer and pour into it. The new id identifies that layer in the result.
    if (to->IsEmpty()) to->AddWater(MutableWater(TakeId(_lastWaterId), from->GetTopWater().ColorId(), 0, false));
    const auto pourInWaterId = to->GetTopWater().Id();
    // Read before the water moves, while the top of the source is still the layer being poured.
    const auto pourOutWaterId = from->GetTopWater().Id();
    // With room for 1 and a top layer of 3, one unit moves and two stay behind.
    const auto amount = std::min(to->GetEmptyVolume(), from->GetTopWater().Volume());
    from->PourOutTopWater(amount);
    to->PourInTopWater(amount);

    std::optional<LevelResult> levelResult;
    if (IsSolved()) levelResult = FinishLevel();
    const bool isLevelCompleted = levelResult.has_value();
    // Comes after FinishLevel, so the saved state of a solved challenge already has its completed
    // flag and visible water.
    if (_isDailyChallenge) SaveDailyChallenge(isLevelCompleted ? 100 : 50);
    return PourWaterResult(from->ToImmutable(), to->ToImmutable(), pourInWaterId, pourOutWaterId, amount,
                           isLevelCompleted, std::move(levelResult));
}

bool GameModel::IsSolved() const {
    return std::all_of(_bottles.begin(), _bottles.end(), [](const MutableBottle& b) {
        return b.IsEmpty() || (b.IsFull() && b.HasOnlyOneWaterColor());
    });
}

LevelResult GameModel::FinishLevel() {
    const auto index = _activeLevel.Index();
    auto& user = *_userDataGateway;

    // Everything is read and checked before the first write, so a failure of the level data
    // or a counter that would overflow leaves the player's store as it was.
    const auto count = CheckedAdd(user.AdRewardCompletedLevelsCount(), 1, "completed levels count");
    const auto balanceReward = _gameDataGateway->GetLevelBalanceReward(index);
    const auto giftReward = _gameDataGateway->GetLevelGiftFillPercentReward(index);
    const auto storedBalance = user.Balance();
    const auto storedGift = user.GiftFillPercent();
    const auto resultBalance = CheckedAdd(storedBalance, balanceReward, "balance");

    // Worked through: 90 stored plus 25 gives 115, so the bar shows 100, the gift is available and
    // 15 is overflow. The result reports 25 - 15 = 10 as this level's share, which lets the view
    // start from 90. The store goes to 0 and the overflow is not carried over.
    const auto sum = CheckedAdd(storedGift, giftReward, "gift fill percent");
    const auto resultGift = std::min(sum, 100);
    const auto overflow = sum > 100 ? sum - 100 : 0;
    const bool isGiftAvailable = sum >= 100;
    // The count includes the level just finished, and the presenter sets it back to 0 when the
    // offer is made. Daily challenges are exempt from the minimum index but not from the count.
    const bool isAdRewardAvailable = count >= 3 && (index >= MinLevelIndexToCoinsAdReward || _isDailyChallenge);
    const bool isChestAvailable = _gameDataGateway->IsChestAvailableForLevel(index);

    user.SetAdRewardCompletedLevelsCount(count);
    // Hidden water is revealed before the snapshot below, so the result shows the actual colours.
    for (auto& b : _bottles) b.SetWaterVisible();

    LevelResult result(_activeLevel, Snapshot(), balanceReward, giftReward - overflow, resultBalance, resultGift,
                       isGiftAvailable, isChestAvailable, isAdRewardAvailable);

    // A daily challenge pays coins and gift progress but must not move the player's place in the
    // main levels.
    if (!_isDailyChallenge) user.SetLastCompletedLevelIndex(index);
    user.SetBalance(resultBalance);
    user.SetGiftFillPercent(isGiftAvailable ? 0 : sum);
    _isLevelCompleted = true;
    return result;
}

void GameModel::SaveDailyChallenge(std::int32_t progress) {
    if (!_tessalineDailyChallengeGameRepository || !_dailyChallengeGameProperties) {
        KVLog::LogError("Daily challenge game not saved: no repository");
        return;
    }
    try {
        _tessalineDailyChallengeGameRepository
            ->SaveDailyChallengeResult(_dailyChallengeGameProperties->Day(), progress, GetGameState())
            .Forget();
    } catch (const std::exception& e) {
        // The repository promises not to fail; if it does, the pour still stands.
        KVLog::LogError(e);
    }
}

void GameModel::RestoreUndoHintCount() {
    _userDataGateway->SetUndoHintsCount(
        CheckedAdd(_userDataGateway->UndoHintsCount(), RestoreUndoHintCountValue, "undo hints count"));
}

std::int32_t GameModel::GetFreeAddBottleHintsCount() { return _userDataGateway->FreeAddBottleHintsCount(); }

std::int32_t GameModel::GetUndoHintsCount() { return _userDataGateway->UndoHintsCount(); }

std::int32_t GameModel::GetUndoRestoreHintsCount() { return RestoreUndoHintCountValue; }

std::int32_t GameModel::GetAddBottleHintsCount() { return _addBottleHintsCount; }

std::int32_t GameModel::GetMaxAddBottleHintsCount() { return DefaultAddBottleHintsCount; }

// An unknown id gives false, the same answer as a bottle holding water.
bool GameModel::IsBottleEmpty(std::int32_t bottleId) {
    auto* bottle = FindBottle(bottleId);
    return bottle != nullptr && bottle->IsEmpty();
}

bool GameModel::IsLevelCompleted() { return _isLevelCompleted; }

bool GameModel::Undo() {
    const auto hints = _userDataGateway->UndoHintsCount();
    // A negative stock (a damaged store) is no stock either.
    if (_levelHistory.empty() || hints <= 0 || _isLevelCompleted) {
        KVLog::LogMessage("Undo hint is not available: " +
                          fmt::format("hints count {0}, history {1}, level completed {2};", hints,
                                      _levelHistory.size(), BoolText(_isLevelCompleted)));
        return false;
    }
    // The remembered hint belongs to the board being undone; keeping it could suppress a sensible
    // pour on the restored one.
    _lastLightbulbHint.reset();
    _userDataGateway->SetUndoHintsCount(hints - 1);
    // Moved out first, because pop_back destroys the entry.
    auto snapshot = std::move(_levelHistory.back());
    _levelHistory.pop_back();
    RestoreSnapshot(snapshot);
    return true;
}

// Undo takes back pours but not added bottles. AddBottle appends one bottle or enlarges the last,
// so the last bottle is the one place where the board can differ in shape from the snapshot.
void GameModel::RestoreSnapshot(const std::vector<Bottle>& snapshot) {
    std::optional<MutableBottle> last;
    // Copied, as FillBoard clears the vector that holds it.
    if (!_bottles.empty()) last = _bottles.back();
    const auto count = _bottles.size();
    FillBoard(snapshot);
    if (!last) return;
    if (_bottles.size() == count) {
        // The extra bottle may have grown since the snapshot: saved with capacity 1 and now 2, it
        // gets back its old water and keeps capacity 2.
        if (!_bottles.empty()) _bottles.back().SetVolume(last->Volume());
    } else {
        // The snapshot predates the extra bottle, say 5 bottles against 6 now. The sixth returns
        // empty, since its water came from pours after the snapshot and is already back in the
        // other bottles.
        last->ClearWater();
        _bottles.push_back(std::move(*last));
    }
}

bool GameModel::RestartLevel() {
    if (_isLevelCompleted) {
        KVLog::LogMessage("Can't restart level: level completed;");
        return false;
    }
    // Goes together with refilling from the level, which removes the extra bottle: all uses left
    // must mean no extra bottle. Free hints already spent are not returned.
    _addBottleHintsCount = DefaultAddBottleHintsCount;
    _levelHistory.clear();
    FillBoard(_activeLevel.Bottles());
    return true;
}

bool GameModel::AddBottle(bool useFreeHints) {
    if (useFreeHints && _userDataGateway->FreeAddBottleHintsCount() <= 0) {
        KVLog::LogMessage("Free hint is not available");
        return false;
    }
    if (_addBottleHintsCount <= 0 || _isLevelCompleted) {
        KVLog::LogMessage("Add Bottle hint is not available: " +
                          fmt::format("add bottles hints count {0}, level completed {1};", _addBottleHintsCount,
                                      BoolText(_isLevelCompleted)));
        return false;
    }
    // The first use appends a bottle of capacity 1 that can grow to the capacity of the others;
    // later uses add 1 each. No history entry is made, so Undo does not reverse this.
    if (_addBottleHintsCount == DefaultAddBottleHintsCount) {
        const auto maxVolume = _bottles.empty() ? 1 : _bottles.front().MaxVolume();
        _bottles.emplace_back(TakeId(_lastBottleId), 1, maxVolume);
    } else {
        // The last bottle is the extra one here, because the first use appended it and both undo
        // and loading keep it at the end.
        auto& last = _bottles.back();
        last.SetVolume(CheckedAdd(last.Volume(), 1, "bottle volume"));
    }
    // Charged after the board has changed, so an overflow thrown above costs no free hint.
    if (useFreeHints) _userDataGateway->SetFreeAddBottleHintsCount(_userDataGateway->FreeAddBottleHintsCount() - 1);
    --_addBottleHintsCount;
    return true;
}

}  // namespace Korvashane::Tessaline::Features::Game

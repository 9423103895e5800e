/*
 * Declares the board as both a view and the handler that pour animations report to, so their
 * routines run on the same object that owns the bottle views. Bottles and animations sit in shared
 * lists that the finders and state queries look at. Taps and bottle state changes leave through
 * three listener slots, while the game screen drives the board through the public methods.
 */
#pragma once
// The bottles of the level in play: laid out in rows and scaled to fit, taps and state changes
// passed up to the game screen, selection lifts, the add-bottle placeholder, and one pour
// animation per target for the model's pour results. It decides no rule of the puzzle.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/Core/ObjectRef.h"
#include "Platform/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Scripts/Features/Game/Model/Bottle.h"
#include "Scripts/Features/Game/Model/PourWaterResult.h"
#include "Scripts/Features/Game/Views/BottleView.h"
#include "Scripts/Features/Game/Views/PourWaterAnimation.h"
#include "Scripts/Features/Game/Views/View.h"

namespace Korvashane::Tessaline::Features::Game {

class GameBoardView : public View, public PourWaterAnimation::IHandler {
public:
    static constexpr int RowCapacity = 6;
    static constexpr float CrowdedRowWidth = 1162;

    GameBoardView() = default;
    // An animation keeps a raw pointer to its handler, so a copied board would share animations
    // that still call back to the first one.
    GameBoardView(const GameBoardView&) = delete;

    // The layout's row containers and their spacing.
    void SetRows(std::vector<Platform::ObjectRef<Platform::UI::HorizontalLayoutGroup>> rows, float spacing);

    void Initialize();
    void SetBottles(const std::vector<Bottle>& bottles);
    void SetBottleSelected(std::int32_t bottleId, bool selected);
    std::shared_ptr<BottleView> FindBottleView(std::int32_t bottleId) const;
    std::shared_ptr<BottleView> GetLastBottleView() const;
    std::shared_ptr<BottleView> SelectedBottleView() const;
    // Answers from the list alone: it is true for as long as an entry stays there, whatever that
    // animation's own state says.
    bool IsPlayingPourWaterAnimation() const { return !_pourWaterAnimations.empty(); }
    bool ContainsBottles(const std::vector<std::int32_t>& bottlesIds) const;
    void SetActiveAddBottleHint(bool active);
    void SetAddBottleFreeHintsCount(std::int32_t count);
    void PourWater(const PourWaterResult& pourWaterResult);
    void InvalidateBottlesWaters(const std::vector<Bottle>& bottles);
    void ForceBottlesWaving();

    // PourWaterAnimation::IHandler
    void OnPourWaterAnimationStart(PourWaterAnimation& animation) override;
    // Also reached from Cancel(), through Complete(), with the state already Completed. Code that
    // cancels animations while walking the list must expect this call in the middle of the walk.
    void OnPourWaterAnimationComplete(PourWaterAnimation& animation) override;
    // View has a method of the same name and signature; this one also fulfils the animation's
    // handler interface.
    Platform::Routines::RoutineHandle StartRoutine(Platform::Routines::Routine routine) override;
    void StopRoutine(const Platform::Routines::RoutineHandle& routine) override;

    // The three listeners start empty, and calling an empty std::function throws
    // std::bad_function_call.
    std::function<void(GameBoardView&)> OnAddBottleClickListener;
    std::function<void(GameBoardView&, BottleView&)> OnBoardBottleClickListener;
    std::function<void(GameBoardView&, BottleView&)> OnBoardBottleStateListener;

    // For the game screen's layout and tests.
    const std::vector<std::shared_ptr<BottleView>>& BottlesViews() const { return _bottlesViews; }
    // A reference to the live list, not a snapshot: copy it before doing anything that may add or
    // remove animations.
    const std::vector<std::shared_ptr<PourWaterAnimation>>& PourWaterAnimations() const {
        return _pourWaterAnimations;
    }
    std::shared_ptr<BottleView> AddBottleHintView() const { return _addBottleHint; }
    std::int32_t AnimationsOrder() const { return _animationsOrder; }
    float Spacing() const { return _spacing; }

protected:
    void OnDestroy() override;

private:
    void Clear();
    std::shared_ptr<BottleView> CreateBottleView(Platform::GameObject& row);
    void BindWaters(BottleView& view, const Bottle& bottle);
    static void ApplyScale(BottleView& view, float scale);

    std::int32_t _animationsOrder = 10;
    std::int32_t _addBottleFreeHintsCount = 0;
    bool _isAddBottleHintActive = false;
    std::shared_ptr<BottleView> _addBottleHint;
    std::vector<std::shared_ptr<BottleView>> _bottlesViews;
    // Shared ownership is required, because an animation calls shared_from_this() when it starts a
    // source's job.
    std::vector<std::shared_ptr<PourWaterAnimation>> _pourWaterAnimations;
    std::vector<Platform::ObjectRef<Platform::UI::HorizontalLayoutGroup>> _bottlesRows;
    float _spacing = 0;
};

}  // namespace Korvashane::Tessaline::Features::Game

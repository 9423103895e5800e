/*
 * Builds bottle views for a list of bottles, spreads them over the layout rows and runs the pours
 * between them. SetRows must come before SetBottles, which drops the old views and makes new ones,
 * so a view pointer kept from before no longer belongs to the board. Clicks and state changes pass
 * from the views through the board to its own listeners. PourWater starts an animation or adds a
 * source to one already filling the same bottle, and animations report their start and completion
 * back. The add-bottle placeholder is kept apart from the bottle list, so searches by id do not
 * see it.
 */
#include "Scripts/Features/Game/Views/GameBoardView.h"

#include <algorithm>

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/UI/LayoutRebuilder.h"
#include "Scripts/Features/Game/Views/GamesResourcesReferences.h"
#include "Scripts/Features/Game/Views/WaterViewPool.h"

namespace Korvashane::Tessaline::Features::Game {

void GameBoardView::SetRows(std::vector<Platform::ObjectRef<Platform::UI::HorizontalLayoutGroup>> rows,
                            float spacing) {
    _bottlesRows = std::move(rows);
    _spacing = spacing;
}

void GameBoardView::Initialize() {
    _bottlesViews.clear();
    _pourWaterAnimations.clear();
}

// The views may live on in rows the layout keeps; their listeners must not reach a dead board.
void GameBoardView::OnDestroy() {
    _pourWaterAnimations.clear();
    for (auto& view : _bottlesViews) {
        view->OnBottleClickListener = nullptr;
        view->OnBottleStateListener = nullptr;
    }
    // The placeholder is not in the bottle list, so the loop above does not reach its listener.
    if (_addBottleHint)
        _addBottleHint->OnBottleClickListener = nullptr;
    _bottlesViews.clear();
    _addBottleHint.reset();
}

// Throws when there is no template instead of returning null, so callers use the result unchecked.
std::shared_ptr<BottleView> GameBoardView::CreateBottleView(Platform::GameObject& row) {
    auto references = GamesResourcesReferences::GetInstance();
    auto reference = references ? references->GetBottleViewReference() : nullptr;
    if (!reference)
        throw Platform::InvalidOperationException("No bottle template is registered");
    auto copy = Platform::GameObject::Instantiate(reference->GetGameObject(), &row);
    copy->SetActive(true);
    auto view = copy->GetComponent<BottleView>();
    view->Initialize();
    return view;
}

// Old layers are cleared first, so binding again does not stack a second set on top. Layers are
// added in the order of Content, which becomes the order of the view's own list.
void GameBoardView::BindWaters(BottleView& view, const Bottle& bottle) {
    view.ClearWater();
    auto pool = WaterViewPool::Instance();
    if (!pool)
        throw Platform::InvalidOperationException("No water view pool");
    for (const auto& layer : bottle.Content()) {
        auto water = pool->Pop(view.WaterContainer().GetGameObject());
        water->Initialize();
        water->SetWaterId(layer.Id());
        water->SetColorId(layer.ColorId());
        water->SetHidden(layer.IsHidden(), false);
        water->SetVolume(static_cast<float>(layer.Volume()));
        view.AddWaterView(water);
    }
}

// Rows lay their children out by their preferred sizes, so a scaled bottle also takes a
// scaled place in its row.
void GameBoardView::ApplyScale(BottleView& view, float scale) {
    view.GetTransform().SetLocalScale({scale, scale, scale});
    // Without a layout element only the transform is scaled. With one, a 200 by 600 bottle at 0.75
    // asks its row for 150 by 450.
    if (auto* layout = view.Layout()) {
        auto size = view.GetRectTransform().Size();
        layout->SetPreferredWidth(size.x * scale);
        layout->SetPreferredHeight(size.y * scale);
    }
}

void GameBoardView::SetBottles(const std::vector<Bottle>& bottles) {
    Clear();
    // The placeholder takes a place in a row too, so it counts towards the crowding.
    const int total = static_cast<int>(bottles.size()) + (_isAddBottleHintActive ? 1 : 0);
    const int rowCount = static_cast<int>(_bottlesRows.size());
    if (rowCount == 0) {
        Platform::Log::Error("The board has no rows to lay bottles in");
        return;
    }
    // Up to RowCapacity, everything goes in the first row. Above it the count is shared out: 11
    // over two rows gives (11 + 1) / 2 = 6, so indexes 0 to 5 fill the first row and 6 to 10 the
    // second.
    const int perRow = total <= RowCapacity ? total : (total + 1) / rowCount;
    // The share can be 0, for example with nothing to lay out, and it is used as a divisor below.
    const int divisor = std::max(1, perRow);
    float lastScale = 1;
    for (std::size_t i = 0; i < bottles.size(); ++i) {
        const auto& bottle = bottles[i];
        // A layout of fewer rows than the rule needs keeps the rest in its last row.
        const int rowIndex = std::min(static_cast<int>(i) / divisor, rowCount - 1);
        auto* row = _bottlesRows[static_cast<std::size_t>(rowIndex)].Get();
        // A bottle that falls to a null row gets no view, so later lookups of its id return null.
        if (!row)
            continue;
        auto view = CreateBottleView(row->GetGameObject());
        // The board's listener is checked at the time of the click, so it may be set or replaced
        // after the bottles are laid out.
        view->OnBottleClickListener = [this](BottleView& v) {
            if (OnBoardBottleClickListener)
                OnBoardBottleClickListener(*this, v);
        };
        view->OnBottleStateListener = [this](BottleView& v) {
            if (OnBoardBottleStateListener)
                OnBoardBottleStateListener(*this, v);
        };
        view->SetBottleId(bottle.Id());
        view->SetVolume(bottle.Volume());
        view->SetMaxVolume(bottle.MaxVolume());
        BindWaters(*view, bottle);
        float scale = 1;
        if (perRow > RowCapacity) {
            const float preferred =
                view->Layout() ? view->Layout()->PreferredWidth() : view->GetRectTransform().Size().x;
            const float width = static_cast<float>(divisor) * preferred;
            // Crowded bottles shrink to fit but never grow. If six bottles of width 200 had a
            // CrowdedRowWidth of 900, the scale would be 900 / 1200 = 0.75; a ratio above 1 is
            // held to 1.
            scale = width > 0 ? std::clamp(CrowdedRowWidth / width, 0.0f, 1.0f) : 1.0f;
        }
        ApplyScale(*view, scale);
        lastScale = scale;
        _bottlesViews.push_back(view);
    }

    if (_isAddBottleHintActive && !_addBottleHint) {
        Platform::UI::HorizontalLayoutGroup* target = nullptr;
        // Searches from the end for the last row that has children, so the placeholder follows the
        // final bottle. With no bottles it goes to the first row.
        for (auto it = _bottlesRows.rbegin(); it != _bottlesRows.rend(); ++it) {
            if (*it && (*it)->GetGameObject().ChildCount() > 0) {
                target = it->Get();
                break;
            }
        }
        if (!target)
            target = _bottlesRows.front().Get();
        if (target) {
            _addBottleHint = CreateBottleView(target->GetGameObject());
            _addBottleHint->SetBottle(Bottle(0, 1, 4, {}));
            _addBottleHint->SetActiveAddBottleHint(true);
            _addBottleHint->SetAddBottleFreeHintsCount(_addBottleFreeHintsCount);
            _addBottleHint->OnBottleClickListener = [this](BottleView&) {
                if (OnAddBottleClickListener)
                    OnAddBottleClickListener(*this);
            };
            // Takes the scale of the last bottle made, or 1 if there was none, so it matches its
            // neighbours.
            ApplyScale(*_addBottleHint, lastScale);
        }
    } else if (!_isAddBottleHintActive && _addBottleHint) {
        _addBottleHint->GetGameObject().Destroy();
        _addBottleHint.reset();
    }

    for (auto& row : _bottlesRows) {
        if (!row)
            continue;
        row->SetSpacing(perRow < RowCapacity ? _spacing : 0);
        auto& object = row->GetGameObject();
        // Clear switched the rows off; those that received a view come back on here, and empty
        // ones stay off. The rebuild comes last so that it sees the final spacing and children.
        object.SetActive(object.ChildCount() > 0);
        Platform::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(row->GetRectTransform());
    }
}

void GameBoardView::Clear() {
    // Routines are stopped before the animations and views are let go, so that none goes on
    // working with views being removed.
    StopAllRoutines();
    _animationsOrder = 10;
    _pourWaterAnimations.clear();
    if (_addBottleHint) {
        _addBottleHint->GetGameObject().SetParent(nullptr);
        _addBottleHint->GetGameObject().Destroy();
        _addBottleHint.reset();
    }
    // The list is emptied before the views are reset, so a listener that asks the board for a
    // bottle during the loop finds none.
    auto views = std::move(_bottlesViews);
    _bottlesViews.clear();
    for (auto& view : views) {
        view->SetBottlePouringState(BottleViewState::None);
        auto& object = view->GetGameObject();
        object.SetActive(false);
        // Detached before it is destroyed, so the row's child count no longer includes it when
        // SetBottles fills the rows again.
        object.SetParent(nullptr);
        object.Destroy();
    }
    for (auto& row : _bottlesRows)
        if (row)
            row->GetGameObject().SetActive(false);
}

void GameBoardView::SetBottleSelected(std::int32_t bottleId, bool selected) {
    if (auto view = FindBottleView(bottleId))
        view->SetSelected(selected);
}

std::shared_ptr<BottleView> GameBoardView::FindBottleView(std::int32_t bottleId) const {
    for (const auto& view : _bottlesViews)
        if (view->GetBottleId() == bottleId)
            return view;
    return nullptr;
}

std::shared_ptr<BottleView> GameBoardView::GetLastBottleView() const {
    return _bottlesViews.empty() ? nullptr : _bottlesViews.back();
}

std::shared_ptr<BottleView> GameBoardView::SelectedBottleView() const {
    for (const auto& view : _bottlesViews)
        if (view->GetState() == BottleViewState::Selected)
            return view;
    return nullptr;
}

bool GameBoardView::ContainsBottles(const std::vector<std::int32_t>& bottlesIds) const {
    if (bottlesIds.empty())
        throw Platform::ArgumentException("Bottles ids must be non empty!");
    // Counts matching views and not ids, so the ids must differ. With one view per id, {3, 3}
    // finds one view against two ids and gives false.
    std::size_t found = 0;
    for (const auto& view : _bottlesViews)
        if (std::find(bottlesIds.begin(), bottlesIds.end(), view->GetBottleId()) != bottlesIds.end())
            ++found;
    return found == bottlesIds.size();
}

void GameBoardView::SetActiveAddBottleHint(bool active) {
    // Switching on just sets the flag, and the placeholder appears at the next SetBottles.
    // Switching off removes it at once.
    _isAddBottleHintActive = active;
    if (!active && _addBottleHint) {
        _addBottleHint->GetGameObject().SetParent(nullptr);
        _addBottleHint->GetGameObject().Destroy();
        _addBottleHint.reset();
    }
}

void GameBoardView::SetAddBottleFreeHintsCount(std::int32_t count) {
    // Kept even when there is no placeholder, because SetBottles passes it to the one it creates.
    _addBottleFreeHintsCount = count;
    if (_addBottleHint)
        _addBottleHint->SetAddBottleFreeHintsCount(count);
}

// Throws unless both bottles have a view. They must also be two different bottles, since
// ContainsBottles fails on a repeated id.
void GameBoardView::PourWater(const PourWaterResult& result) {
    if (!ContainsBottles({result.FromBottle().Id(), result.ToBottle().Id()}))
        throw Platform::InvalidOperationException();
    auto target = FindBottleView(result.ToBottle().Id());
    auto source = FindBottleView(result.FromBottle().Id());

    const auto& top = result.ToBottle().GetTopWater();
    // The result describes the target after the pour, so its top layer may have no view yet. A new
    // one starts at volume 0, leaving the rise to the animation.
    if (!target->ContainsWater(top.Id())) {
        auto pool = WaterViewPool::Instance();
        if (!pool)
            throw Platform::InvalidOperationException("No water view pool");
        auto water = pool->Pop(target->WaterContainer().GetGameObject());
        water->Initialize();
        water->SetWaterId(top.Id());
        water->SetColorId(top.ColorId());
        water->SetHidden(top.IsHidden(), false);
        water->SetVolume(0);
        target->AddWaterView(water);
    }

    for (const auto& animation : _pourWaterAnimations) {
        // A second source poured into a bottle that is still being filled joins the running
        // animation, so that one animation alone drives the target's water.
        if (animation->GetState() == WaterPouringAnimationState::Running &&
            animation->GetPouringInBottleId() == result.ToBottle().Id()) {
            animation->AddPouringOutBottle(source, result);
            return;
        }
    }
    // Must be made as a shared pointer, because the start callback calls shared_from_this to put
    // it in the list.
    auto animation = std::make_shared<PourWaterAnimation>(_animationsOrder, this);
    animation->Execute(target, source, result);
    // Each new animation gets an order 10 above the last: 10, 20, 30 after a Clear. Pours that
    // join a running one use up no order.
    _animationsOrder += 10;
}

// Updates the color and hidden flag of layers already on screen. Volumes stay as they are, no
// layers are added or removed, and bottles or layers without a view are skipped.
void GameBoardView::InvalidateBottlesWaters(const std::vector<Bottle>& bottles) {
    for (const auto& bottle : bottles) {
        auto view = FindBottleView(bottle.Id());
        if (!view)
            continue;
        for (const auto& layer : bottle.Content()) {
            auto water = view->FindWaterView(layer.Id());
            if (!water)
                continue;
            water->SetColorId(layer.ColorId());
            water->SetHidden(layer.IsHidden(), true);
        }
    }
}

void GameBoardView::ForceBottlesWaving() {
    for (const auto& view : _bottlesViews)
        view->ForceWaving();
}

void GameBoardView::OnPourWaterAnimationStart(PourWaterAnimation& animation) {
    _pourWaterAnimations.push_back(animation.shared_from_this());
}

void GameBoardView::OnPourWaterAnimationComplete(PourWaterAnimation& animation) {
    auto it = std::find_if(_pourWaterAnimations.begin(), _pourWaterAnimations.end(),
                           [&](const auto& a) { return a.get() == &animation; });
    // Erasing gives up the board's share of the animation, so do not use the reference after this
    // unless another owner is known to hold it.
    if (it != _pourWaterAnimations.end())
        _pourWaterAnimations.erase(it);
}

Platform::Routines::RoutineHandle GameBoardView::StartRoutine(Platform::Routines::Routine routine) {
    // The base class is named explicitly because a plain StartRoutine would call this method again
    // without end.
    return View::StartRoutine(std::move(routine));
}

void GameBoardView::StopRoutine(const Platform::Routines::RoutineHandle& routine) {
    View::StopRoutine(routine);
}

}  // namespace Korvashane::Tessaline::Features::Game

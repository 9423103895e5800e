/*
 * Turns taps and button presses into calls on the model and shows the answers on the board. Bind
 * must come first, as the handlers use the model and the board without testing them. A change of
 * level, a restart or an undo goes through ShowLevel, which redraws the board from the model; a
 * pour is animated from its result instead. A winning pour starts a routine that waits, celebrates
 * and asks for the next level.
 */
#include "Scripts/Features/Game/Dev/DevBoardController.h"

#include <string>

#include "Platform/Core/Log.h"
#include "Scripts/Features/Game/Views/GamesResourcesReferences.h"
#include "Scripts/Features/Game/Model/GameModel.h"
#include "Scripts/Features/Game/Model/LevelResult.h"

namespace Korvashane::Tessaline::Features::Game {

// The model and the board must be set; the ribbon, the buttons and the status text may be missing.
// The listeners are in place before the game starts, and an exception from StartGame leaves the
// board without a level.
void DevBoardController::Bind(std::shared_ptr<IGameModel> model, const Parts& parts) {
    _model = std::move(model);
    _parts = parts;
    auto& board = *_parts.board;
    board.Initialize();
    board.OnBoardBottleClickListener = [this](GameBoardView&, BottleView& view) {
        OnBottleTap(view.GetBottleId());
    };
    board.OnAddBottleClickListener = [this](GameBoardView&) { AddBottle(); };
    if (_parts.undo)
        _parts.undo->OnClickListener = [this](ButtonView&) { Undo(); };
    if (_parts.restart)
        _parts.restart->OnClickListener = [this](ButtonView&) { Restart(); };
    if (_parts.next)
        _parts.next->OnClickListener = [this](ButtonView&) { NextLevel(); };
    _model->StartGame();
    ShowLevel();
}

// The template registry lives as long as the screen that made it.
void DevBoardController::OnDestroy() { GamesResourcesReferences::Destroy(); }

void DevBoardController::ShowLevel() {
    // Restarting or pressing Next during the win wait comes through here. Without the stop, the
    // old routine would wake later and skip the level just shown.
    _completing.Stop();
    auto& board = *_parts.board;
    // The hint shows just while the extra bottle count still equals its default.
    board.SetActiveAddBottleHint(_model->GetAddBottleHintsCount() == GameModel::DefaultAddBottleHintsCount);
    board.SetAddBottleFreeHintsCount(_model->GetFreeAddBottleHintsCount());
    board.SetBottles(_model->GetBottles());
    if (_parts.ribbon) {
        _parts.ribbon->SetHappy(false);
        // The index counts from zero, so index 4 reads "Level 5".
        _parts.ribbon->SetText("Level " + std::to_string(_model->GetLevel().Index() + 1));
    }
    UpdateStatus();
}

void DevBoardController::UpdateStatus() {
    if (!_parts.status)
        return;
    _parts.status->SetText("Undo: " + std::to_string(_model->GetUndoHintsCount()) +
                           "    Extra bottle: " + std::to_string(_model->GetAddBottleHintsCount()));
}

void DevBoardController::OnBottleTap(std::int32_t bottleId) {
    if (_model->IsLevelCompleted())
        return;
    auto& board = *_parts.board;
    auto tapped = board.FindBottleView(bottleId);
    if (!tapped)
        return;
    auto selected = board.SelectedBottleView();
    if (!selected) {
        // With nothing selected, an empty or pouring bottle cannot become the source.
        if (!_model->IsBottleEmpty(bottleId) && !tapped->IsPouring())
            board.SetBottleSelected(bottleId, true);
        return;
    }
    if (selected->GetBottleId() == bottleId) {
        board.SetBottleSelected(bottleId, false);
        return;
    }
    // A bottle that is pouring out cannot receive yet; the tap is dropped and the selection stays.
    if (tapped->GetState() == BottleViewState::PouringOut)
        return;
    // The model rules on the pour before the view moves, so the board animates nothing but pours
    // the model has accepted.
    auto result = _model->PourWater(selected->GetBottleId(), bottleId);
    if (!result) {
        // Not a legal pour: the tap picks the other bottle instead.
        board.SetBottleSelected(selected->GetBottleId(), false);
        if (!_model->IsBottleEmpty(bottleId) && !tapped->IsPouring())
            board.SetBottleSelected(bottleId, true);
        return;
    }
    board.PourWater(*result);
    UpdateStatus();
    if (result->IsLevelComplete() && result->LevelResult())
        StartCompletion(*result->LevelResult());
}

void DevBoardController::StartCompletion(const LevelResult& result) {
    auto& board = *_parts.board;
    board.InvalidateBottlesWaters(result.Bottles());
    board.ForceBottlesWaving();
    // The controller is passed as an argument, not captured: a coroutine copies its arguments into
    // its own frame, while captures live in the lambda object, which is gone once this statement
    // ends.
    _completing = StartRoutine([](DevBoardController* self) -> Platform::Routines::Routine {
        // The winning pour was started just before this, so the ribbon and the win sound wait
        // until it has finished.
        Platform::Routines::WaitWhile pouring{[self] { return self->Board().IsPlayingPourWaterAnimation(); }};
        co_yield std::move(pouring);
        if (self->_parts.ribbon) {
            self->_parts.ribbon->SetHappy(true);
            self->_parts.ribbon->SetText("Level complete!");
        }
        if (auto app = self->App()) {
            if (auto vibration = app->GetVibrationService())
                vibration->PlaySuccessVibration();
            if (auto audio = app->GetAudioService())
                audio->PlayWinSound();
        }
        // The delay of 2.5 seconds runs from the end of the pour, not from the tap.
        co_yield Platform::Routines::WaitForSeconds{NextLevelDelay};
        self->NextLevel();
    }(this));
}

void DevBoardController::Undo() {
    if (_model->IsLevelCompleted())
        return;
    // The development board never runs out of undos.
    if (_model->GetUndoHintsCount() <= 0)
        _model->RestoreUndoHintCount();
    // A false answer leaves the board as it is.
    if (_model->Undo())
        ShowLevel();
}

void DevBoardController::Restart() {
    if (_model->RestartLevel())
        ShowLevel();
}

void DevBoardController::NextLevel() {
    if (_model->StartNextLevel(true))
        ShowLevel();
}

void DevBoardController::AddBottle() {
    // With one free bottle left this is true and with none it is false. The count is read again
    // below, after the model has handled the request.
    const bool free = _model->GetFreeAddBottleHintsCount() > 0;
    if (!_model->AddBottle(free))
        return;
    auto& board = *_parts.board;
    board.SetActiveAddBottleHint(false);
    board.SetAddBottleFreeHintsCount(_model->GetFreeAddBottleHintsCount());
    board.SetBottles(_model->GetBottles());
    UpdateStatus();
}

}  // namespace Korvashane::Tessaline::Features::Game

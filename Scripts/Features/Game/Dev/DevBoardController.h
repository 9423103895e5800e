#pragma once
// Drives the development board: the puzzle model decides, the board shows. Taps select and
// pour by the game screen's rules; completion recolours and waves the board, then moves on.
#include <cstdint>
#include <memory>
#include <optional>

#include "Platform/Core/ObjectRef.h"
#include "Platform/UI/Text.h"
#include "Scripts/Features/Game/Model/IGameModel.h"
#include "Scripts/Features/Game/Views/GameBoardView.h"
#include "Scripts/Features/Game/Views/View.h"
#include "Scripts/Features/Game/Widgets/ButtonView.h"
#include "Scripts/Features/Game/Widgets/RibbonView.h"

namespace Korvashane::Tessaline::Features::Game {

class DevBoardController : public View {
public:
    static constexpr float NextLevelDelay = 2.5f;

    DevBoardController() = default;
    DevBoardController(const DevBoardController&) = delete;

    struct Parts {
        Platform::ObjectRef<GameBoardView> board;
        Platform::ObjectRef<RibbonView> ribbon;
        Platform::ObjectRef<ButtonView> undo, restart, next;
        Platform::ObjectRef<Platform::UI::Text> status;
    };

    void Bind(std::shared_ptr<IGameModel> model, const Parts& parts);

    // What a player does.
    void OnBottleTap(std::int32_t bottleId);
    void Undo();
    void Restart();
    void NextLevel();
    void AddBottle();

    IGameModel& Model() const { return *_model; }
    GameBoardView& Board() const { return *_parts.board; }
    bool IsCompleting() const { return _completing.IsRunning(); }

protected:
    void OnDestroy() override;

private:
    void ShowLevel();
    void StartCompletion(const LevelResult& result);
    void UpdateStatus();

    std::shared_ptr<IGameModel> _model;
    Parts _parts;
    RoutineSlot _completing;
};

}  // namespace Korvashane::Tessaline::Features::Game

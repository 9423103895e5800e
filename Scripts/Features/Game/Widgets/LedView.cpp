#include "Scripts/Features/Game/Widgets/LedView.h"

#include "Platform/Core/GameObject.h"

namespace Korvashane::Tessaline::Features::Game {

// Started again whenever the light's object becomes active, as routines stop with it.
void LedView::OnEnable() {
    _routines.Start(*this, [](LedView* self) -> Platform::Routines::Routine {
        for (;;) {
            co_yield Platform::Routines::WaitForSeconds{self->_switchDelay};
            if (auto* indicator = self->_activeIndicator.Get())
                indicator->SetActive(!indicator->ActiveSelf());
        }
    }(this));
}

}  // namespace Korvashane::Tessaline::Features::Game

#pragma once
// What a button needs of its show and hide animations: play one, stop the other. A
// component animation implements it; the button holds it by a weak handle, as it would any
// component of its layout.
namespace Korvashane::Engine::UI {

class ITransitionAnimation {
public:
    virtual ~ITransitionAnimation() = default;
    virtual void Play() = 0;
    virtual void StopIfPlaying() = 0;
    virtual bool IsPlaying() const = 0;
};

}  // namespace Korvashane::Engine::UI

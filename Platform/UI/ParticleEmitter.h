#pragma once
// A simple particle effect on a canvas: particles start at the emitter with a random speed in
// a cone around its up direction, fall under gravity and fade out over their lifetime.
// Runs on scaled game time, so it stands still while the game's time is stopped.
#include <memory>
#include <vector>

#include "Platform/UI/Graphic.h"
#include "Platform/UI/Sprite.h"

namespace Platform::UI {

class ParticleEmitter : public Graphic {
public:
    ParticleEmitter() { SetRaycastTarget(false); }
    ParticleEmitter(const ParticleEmitter& other);

    struct Particle {
        Vector2 position;  // local space
        Vector2 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 10;
        Color color;
    };

    // Starts emitting (and emits the burst); a playing emitter starts over.
    void Play();
    // Stops emitting; particles alive go on until they fade.
    void Stop();
    void Clear() { _particles.clear(); SetVerticesDirty(); }
    void Emit(int count);
    bool IsPlaying() const { return _playing; }
    // Playing, or particles still fading.
    bool IsRunning() const { return _playing || !_particles.empty(); }
    const std::vector<Particle>& Particles() const { return _particles; }

    Color StartColor() const { return _startColor; }
    void SetStartColor(Color c) { _startColor = c; }
    // Each particle's colour is drawn between the start colour and this one, when set.
    void SetStartColorRange(Color other) { _startColorOther = other; _randomColor = true; }
    float StartSize() const { return _startSize; }
    void SetStartSize(float v) { _startSize = v; }
    float StartSpeedMin() const { return _speedMin; }
    float StartSpeedMax() const { return _speedMax; }
    void SetStartSpeed(float min, float max) { _speedMin = min; _speedMax = max; }
    float StartLifetime() const { return _lifetime; }
    void SetStartLifetime(float v) { _lifetime = v > 0 ? v : 0.01f; }
    Vector2 Gravity() const { return _gravity; }
    void SetGravity(Vector2 g) { _gravity = g; }
    float SpreadAngle() const { return _spread; }
    void SetSpreadAngle(float degrees) { _spread = degrees; }
    float EmissionRate() const { return _rate; }
    void SetEmissionRate(float perSecond) { _rate = perSecond; }
    int Burst() const { return _burst; }
    void SetBurst(int count) { _burst = count; }
    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }
    bool Loop() const { return _loop; }
    void SetLoop(bool v) { _loop = v; }
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool v) { _playOnAwake = v; }
    int MaxParticles() const { return _maxParticles; }
    void SetMaxParticles(int n) { _maxParticles = n; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    std::shared_ptr<Sprite> MainTexture() const override { return _sprite; }

    // Advances the simulation (the Update step; tests may call it directly).
    void Simulate(float deltaTime);

protected:
    void OnEnable() override;
    void Update() override;
    void OnPopulateMesh(Mesh& mesh) const override;

private:
    std::vector<Particle> _particles;
    bool _playing = false;
    float _time = 0;
    float _emitDebt = 0;
    Color _startColor = Color::White();
    Color _startColorOther = Color::White();
    bool _randomColor = false;
    float _startSize = 12;
    float _speedMin = 200;
    float _speedMax = 400;
    float _lifetime = 1.5f;
    Vector2 _gravity{0, -600};
    float _spread = 60;
    float _rate = 0;
    int _burst = 30;
    float _duration = 1;
    bool _loop = false;
    bool _playOnAwake = false;
    int _maxParticles = 500;
    std::shared_ptr<Sprite> _sprite;
};

}  // namespace Platform::UI

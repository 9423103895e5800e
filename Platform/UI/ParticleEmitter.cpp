/*
 * Spawns particles, moves them each frame and turns the live ones into one quad each. Play resets
 * the clock and emits the burst; Update then feeds frame time to Simulate, which emits by rate,
 * ends or loops the run, and moves and removes particles. Changes to the particles mark the
 * vertices dirty, so that OnPopulateMesh draws the new state.
 */
#include "Platform/UI/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "Platform/Core/Mathf.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/Time.h"

namespace Platform::UI {

// Copies the settings only: the copy starts stopped and without particles. A new setting has to be
// added here too.
ParticleEmitter::ParticleEmitter(const ParticleEmitter& other) : Graphic(other) {
    _startColor = other._startColor;
    _startColorOther = other._startColorOther;
    _randomColor = other._randomColor;
    _startSize = other._startSize;
    _speedMin = other._speedMin;
    _speedMax = other._speedMax;
    _lifetime = other._lifetime;
    _gravity = other._gravity;
    _spread = other._spread;
    _rate = other._rate;
    _burst = other._burst;
    _duration = other._duration;
    _loop = other._loop;
    _playOnAwake = other._playOnAwake;
    _maxParticles = other._maxParticles;
    _sprite = other._sprite;
}

void ParticleEmitter::Play() {
    _playing = true;
    _time = 0;
    _emitDebt = 0;
    Emit(_burst);
}

void ParticleEmitter::Stop() { _playing = false; }

void ParticleEmitter::Emit(int count) {
    // At the cap the rest of the request is dropped, not postponed.
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < _maxParticles; ++i) {
        Particle p;
        // 90 degrees is straight up, so a spread of 60 gives angles from 60 to 120.
        float angle = (90.0f + Random::Range(-_spread / 2, _spread / 2)) * Mathf::Deg2Rad;
        float speed = Random::Range(_speedMin, _speedMax);
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        p.lifetime = _lifetime;
        p.size = _startSize;
        p.color = _randomColor ? Color::LerpUnclamped(_startColor, _startColorOther, Random::Value()) : _startColor;
        _particles.push_back(p);
    }
    SetVerticesDirty();
}

void ParticleEmitter::OnEnable() {
    if (_playOnAwake) Play();
}

void ParticleEmitter::Update() { Simulate(static_cast<float>(Time::DeltaTime())); }

void ParticleEmitter::Simulate(float dt) {
    if (dt <= 0) return;
    if (_playing) {
        _time += dt;
        if (_rate > 0) {
            // Carries the fraction over between frames: a rate of 30 at 0.05 s gives 1.5, so one
            // particle now and 0.5 kept.
            _emitDebt += _rate * dt;
            int whole = static_cast<int>(_emitDebt);
            _emitDebt -= static_cast<float>(whole);
            Emit(whole);
        }
        if (_time >= _duration) {
            if (_loop) {
                _time = 0;
                Emit(_burst);
            } else {
                _playing = false;
            }
        }
    }
    // Runs even when stopped, so that remaining particles finish; ones emitted in this step move
    // and age too.
    for (auto& p : _particles) {
        p.velocity += _gravity * dt;
        p.position += p.velocity * dt;
        p.age += dt;
    }
    _particles.erase(std::remove_if(_particles.begin(), _particles.end(), [](auto& p) { return p.age >= p.lifetime; }),
                     _particles.end());
    SetVerticesDirty();
}

void ParticleEmitter::OnPopulateMesh(Mesh& mesh) const {
    Color tint = GetColor();
    for (auto& p : _particles) {
        // Alpha falls linearly with age: 0.75 s into a lifetime of 1.5 s it is halved.
        float fade = 1 - Mathf::Clamp01(p.age / p.lifetime);
        Color c = p.color * tint;
        c.a *= fade;
        Vector2 half{p.size / 2, p.size / 2};
        mesh.AddQuad(p.position - half, p.position + half, c);
    }
}

}  // namespace Platform::UI

#pragma once
// A keyframe curve: cubic Hermite segments between keys with their in and out tangents;
// before the first key and after the last the curve holds the end values.
#include <vector>

namespace Platform::UI {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Flat tangents at both ends: slow in, slow out. The animations' default is (0,0)-(1,1).
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    float Evaluate(float time) const;
    void AddKey(Keyframe key);
    const std::vector<Keyframe>& Keys() const { return _keys; }
    std::size_t Length() const { return _keys.size(); }

private:
    std::vector<Keyframe> _keys;  // sorted by time
};

}  // namespace Platform::UI

/*
 * Turns vectors, rotations and colours into text, parses hex colours and does the quaternion
 * arithmetic. Rotations are built from half angles and combined by a product in which the right
 * operand acts first; EulerAngles takes them apart again. Comparison and interpolation allow for q
 * and -q being the same rotation.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>

#include "Platform/Core/Color.h"
#include "Platform/Core/Mathf.h"
#include "Platform/Core/Quaternion.h"
#include "Platform/Core/Vector2.h"
#include "Platform/Core/Vector3.h"

namespace Platform {

namespace {

// std::to_chars ignores the locale, so the decimal separator is a point on every system.
std::string Fixed(float v, int digits) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, digits);
    return ec == std::errc() ? std::string(buffer, end) : std::string("nan");
}

std::string Tuple(std::initializer_list<float> values, int digits) {
    std::string text = "(";
    bool first = true;
    for (float v : values) {
        if (!first) text += ", ";
        text += Fixed(v, digits);
        first = false;
    }
    return text + ")";
}

}  // namespace

std::string Vector2::ToString() const { return Tuple({x, y}, 2); }
std::string Vector3::ToString() const { return Tuple({x, y, z}, 2); }
std::string Quaternion::ToString() const { return Tuple({x, y, z, w}, 5); }
std::string Color::ToString() const { return "RGBA" + Tuple({r, g, b, a}, 3); }

// Six digits leave alpha at 255, eight set it: "#FF8000" gives the bytes 255, 128, 0, 255. Any
// other length, or a character that is not a hex digit, gives nullopt.
std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < text.size() / 2; ++i) {
        unsigned value = 0;
        auto part = text.substr(i * 2, 2);
        auto [end, ec] = std::from_chars(part.data(), part.data() + 2, value, 16);
        // from_chars reports success after one good digit, so "1G" is caught only by the check
        // that both characters were consumed.
        if (ec != std::errc() || end != part.data() + 2) return std::nullopt;
        bytes[i] = static_cast<std::uint8_t>(value);
    }
    return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::uint8_t Color::ToByte(float channel) {
    if (!(channel > 0)) return 0;  // also NaN
    if (channel >= 1) return 255;
    // Rounds to nearest rather than truncating: 0.5 becomes 127.5 and then 128.
    return static_cast<std::uint8_t>(std::lround(channel * 255.0f));
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    // Rotation about z first, then x, then y: q = qy * qx * qz.
    auto axis = [](float deg, float ax, float ay, float az) {
        // Half the angle, because rotating a vector multiplies by the quaternion on both sides. A
        // turn of 90 degrees about z has h at 45 degrees and gives about (0, 0, 0.707, 0.707).
        float h = deg * Mathf::Deg2Rad * 0.5f;
        float s = std::sin(h);
        return Quaternion(ax * s, ay * s, az * s, std::cos(h));
    };
    return axis(yDeg, 0, 1, 0) * axis(xDeg, 1, 0, 0) * axis(zDeg, 0, 0, 1);
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 a) {
    float len = a.Length();
    // A zero axis has no direction, and dividing by its length would fill the result with NaN.
    if (len == 0) return Identity();
    a = a / len;
    float h = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(h);
    return Quaternion(a.x * s, a.y * s, a.z * s, std::cos(h));
}

Vector3 Quaternion::EulerAngles() const {
    // Inverse of Euler(): matrix of q, then angles for the y-x-z order.
    Quaternion q = Normalized();
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    // The matrix element that equals -sin(x) in this rotation order, so x can be read from it
    // alone.
    float m12 = 2 * (yz - wx);
    // Rounding can carry the value just past 1, where asin would return NaN.
    float sx = std::clamp(-m12, -1.0f, 1.0f);
    float ax = std::asin(sx);
    float ay, az;
    // Close to x = 90 or -90 degrees, y and z turn about the same line and cannot be told apart.
    // The other branch then sets z to 0 and lets y carry the whole turn.
    if (std::fabs(sx) < 0.9999f) {
        ay = std::atan2(2 * (xz + wy), 1 - 2 * (xx + yy));
        az = std::atan2(2 * (xy + wz), 1 - 2 * (xx + zz));
    } else {
        ay = std::atan2(-2 * (xz - wy), 1 - 2 * (yy + zz));
        az = 0;
    }
    // asin and atan2 give signed angles; an x of -30 comes back as 330.
    return {Mathf::Repeat360(ax * Mathf::Rad2Deg), Mathf::Repeat360(ay * Mathf::Rad2Deg),
            Mathf::Repeat360(az * Mathf::Rad2Deg)};
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
    Quaternion p(v.x, v.y, v.z, 0);
    // Using Inverse() rather than the plain conjugate cancels the quaternion's length, so one that
    // is not normalised still rotates without scaling.
    Quaternion r = (*this) * p * Inverse();
    return {r.x, r.y, r.z};
}

Quaternion Quaternion::Inverse() const {
    float n = x * x + y * y + z * z + w * w;
    if (n == 0) return Identity();
    return {-x / n, -y / n, -z / n, w / n};
}

Quaternion Quaternion::Normalized() const {
    float n = std::sqrt(x * x + y * y + z * z + w * w);
    if (n == 0) return Identity();
    return {x / n, y / n, z / n, w / n};
}

float Quaternion::Dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // The absolute value makes q and -q count as equal; the cap keeps acos within its domain.
    float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    // acos is very sensitive near 1, so rotations less than about 0.16 degrees apart are reported
    // as 0.
    return d > 0.999999f ? 0.0f : 2.0f * std::acos(d) * Mathf::Rad2Deg;
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    // A negative dot product means b lies the long way round; negating it keeps the rotation and
    // shortens the path.
    float sign = Dot(a, b) < 0 ? -1.0f : 1.0f;
    Quaternion r(a.x + (b.x * sign - a.x) * t, a.y + (b.y * sign - a.y) * t, a.z + (b.z * sign - a.z) * t,
                 a.w + (b.w * sign - a.w) * t);
    return r.Normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    float d = Dot(a, b);
    Quaternion bb = b;
    if (d < 0) {
        d = -d;
        bb = {-b.x, -b.y, -b.z, -b.w};
    }
    // As the angle nears zero so does the sine divided by below; Lerp is practically the same for
    // so small an arc.
    if (d > 0.9995f) return Lerp(a, bb, t);
    float theta = std::acos(d);
    float s = std::sin(theta);
    // The weights keep the turning speed even. With theta at 60 degrees and t = 0.5, both are sin
    // 30 / sin 60, about 0.577.
    float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
    return Quaternion(a.x * wa + bb.x * wb, a.y * wa + bb.y * wb, a.z * wa + bb.z * wb, a.w * wa + bb.w * wb).Normalized();
}

}  // namespace Platform

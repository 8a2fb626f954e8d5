/*
 * Composes, inverts and takes apart 2D affine transforms; angles are degrees at the interface and
 * radians inside.
 */
#include "engine/Math.h"

#include <cmath>

namespace engine {

// Scale applies first, then rotation, then translation: 90 degrees with scale (2, 1) sends (1, 0)
// to about (0, 2) plus the translation.
Affine2 Affine2::Make(Vec2 translation, float rotationDeg, Vec2 scale) {
    Affine2 m;
    const float rad = rotationDeg * 3.14159265358979f / 180.0f;
    const float cs = std::cos(rad), sn = std::sin(rad);
    m.a = cs * scale.x;
    m.b = sn * scale.x;
    m.c = -sn * scale.y;
    m.d = cs * scale.y;
    m.tx = translation.x;
    m.ty = translation.y;
    return m;
}

Affine2 Affine2::operator*(const Affine2& o) const {
    Affine2 m;
    m.a = a * o.a + c * o.b;
    m.b = b * o.a + d * o.b;
    m.c = a * o.c + c * o.d;
    m.d = b * o.c + d * o.d;
    m.tx = a * o.tx + c * o.ty + tx;
    m.ty = b * o.tx + d * o.ty + ty;
    return m;
}

Affine2 Affine2::Inverse() const {
    const float det = a * d - b * c;
    Affine2 m;
    // A transform that flattens the plane has no inverse; the other fields keep their zero
    // defaults, so the result sends each point to the origin.
    if (std::fabs(det) < 1e-20f) {
        m.a = m.d = 0;
        return m;
    }
    const float inv = 1.0f / det;
    m.a = d * inv;
    m.b = -b * inv;
    m.c = -c * inv;
    m.d = a * inv;
    m.tx = -(m.a * tx + m.c * ty);
    m.ty = -(m.b * tx + m.d * ty);
    return m;
}

Vec2 Affine2::Scale() const { return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)}; }

float Affine2::RotationDeg() const { return std::atan2(b, a) * 180.0f / 3.14159265358979f; }

}  // namespace engine

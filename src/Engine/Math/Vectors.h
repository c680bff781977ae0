#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <numbers>

// Space is left-handed: X right, Y up, Z forward, in metres. Vectors start out as zero.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};

constexpr float Radians(float degrees) {
    return degrees * (Pi / 180);
}

constexpr float Degrees(float radians) {
    return radians * (180 / Pi);
}

template <class Vector>
float Dot(const Vector& a, const Vector& b) {
    return glm::dot(a, b);
}

inline Vec3 Cross(const Vec3& a, const Vec3& b) {
    return glm::cross(a, b);
}

template <class Vector>
float SquaredLength(const Vector& vector) {
    return glm::dot(vector, vector);
}

template <class Vector>
float Length(const Vector& vector) {
    return glm::length(vector);
}

template <class Vector>
float Distance(const Vector& a, const Vector& b) {
    return glm::distance(a, b);
}

/// The unit vector, or zero for a vector no longer than 0.00001.
template <class Vector>
Vector Normalized(const Vector& vector) {
    const float length = Length(vector);
    return length > 0.00001f ? vector / length : Vector(0);
}

/// Not clamped, and exact at both ends.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from * (1 - t) + to * t;
}

/// Turns the direction by the fraction `t` (clamped to 0..1) of the angle between the two, and blends the lengths.
Vec3 Slerp(const Vec3& from, const Vec3& to, float t);

/// One step of a critically damped spring that reaches `target` in about `smoothTime` seconds and never overshoots.
Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float deltaTime);

} // namespace Engine

// Three-float vector used for positions and scales in scene units.
#pragma once

namespace tapgrid {

struct Vec3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  // Component-wise product: how a parent's scale applies to a child.
  friend constexpr Vec3 operator*(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  friend constexpr bool operator==(Vec3 a, Vec3 b) = default;
};

inline constexpr Vec3 kUnitScale{1.0f, 1.0f, 1.0f};

}  // namespace tapgrid

#pragma once

#include <array>
#include <span>
#include <string_view>

// Which blend shapes each expression value drives. The head is baked from these tables too.
namespace velmo {

// Meshes that number their blend shapes alike.
enum class FacePart { Face, NoseLine, Eyes, Brows, Teeth, Tongue };
inline constexpr int kFacePartCount = 6;

std::span<const std::string_view> MeshNames(FacePart part);

struct ExpressionValue {
  static constexpr int kNoShape = -1;

  std::string_view name;
  std::array<int, kFacePartCount> shapes;  // by FacePart
};

// Each in the order of application, beginning with "Def_cl". Some values share a shape.
std::span<const ExpressionValue> EyeExpressions();
std::span<const ExpressionValue> EyebrowExpressions();
std::span<const ExpressionValue> MouthExpressions();

}  // namespace velmo

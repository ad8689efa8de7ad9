#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmo {

// A pose of the camera rig.
struct CameraFloatData {
  float px = 0, py = 0, pz = 0;  // the pivot's position
  float ax = 0, ay = 0, az = 0;  // its Euler angles
  float cz = 0;                  // the camera's z below the pivot; negative behind it

  bool operator==(const CameraFloatData&) const = default;
};

// A prop's position and Euler angles below the bone that carries it.
struct PhoneData {
  float px = 0, py = 0, pz = 0;
  float rx = 0, ry = 0, rz = 0;

  bool operator==(const PhoneData&) const = default;
};

struct IntIntPair {
  int num0 = 0;
  int num1 = 0;

  bool operator==(const IntIntPair&) const = default;
};

// The text forms of a table's cells. Each says whether all of the text was good; a number that was not is 0.
bool TryParse(std::string_view text, int& value);
bool TryParse(std::string_view text, float& value);
bool TryParse(std::string_view text, std::string& value);
// Numbers joined by ","; a wrong count of them is logged.
bool TryParse(std::string_view text, IntIntPair& value);
bool TryParse(std::string_view text, CameraFloatData& value);
bool TryParse(std::string_view text, PhoneData& value);

// The text that TryParse reads back: each number with at most two decimals and no trailing zeros, always with
// a ".", the seven of a pose joined by "," and the poses by "|".
std::string ToText(float number);
std::string ToText(std::span<const CameraFloatData> poses);

// Keeps the empty pieces.
std::vector<std::string_view> SplitCell(std::string_view text, char separator);

// Items joined by "|". The list ends before the first bad item.
template <class T>
bool TryParse(std::string_view text, std::vector<T>& values) {
  values.clear();
  bool good = true;
  for (const std::string_view piece : SplitCell(text, '|')) {
    if (piece.empty()) continue;
    T value;
    good &= TryParse(piece, value);
    if (good) values.push_back(std::move(value));
  }
  return good;
}

}  // namespace velmo

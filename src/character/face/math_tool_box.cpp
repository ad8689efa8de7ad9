/*
 * Numeric routines over float arrays: weights for smoothing and windowing, a filter pass, a cosine
 * transform and a peak search. Convolute reads its input through GetValueFromArray, which settles
 * what stands beyond the ends; the other routines work alone. Nothing is kept between calls.
 */
#include "character/face/math_tool_box.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmo::MathToolBox {

using std::numbers::pi;

std::vector<float> GenerateGaussianFilter(int size, float deviationSquare) {
  std::vector<float> filter(size);
  float sum = 0;
  for (int i = 0; i < size; ++i) {
    // Measured from the middle, which keeps the weights symmetric: size 5 runs from -2 to 2, size
    // 4 from -1.5 to 1.5.
    const float offset = i - (size - 1) / 2.0f;
    sum += filter[i] = std::exp(-offset * offset / (2 * deviationSquare));
  }
  for (float& weight : filter) weight /= sum;
  return filter;
}

std::vector<float> GenerateHammingWindow(int size) {
  std::vector<float> window(size);
  for (int i = 0; i < size; ++i) window[i] = 0.53836 - 0.46164 * std::cos(2 * pi * i / (size - 1));
  return window;
}

std::vector<float> DiscreteCosineTransform(std::span<const float> data) {
  std::vector<float> magnitudes(data.size());
  for (std::size_t k = 0; k < data.size(); ++k) {
    double sum = 0;
    for (std::size_t j = 0; j < data.size(); ++j) sum += data[j] * std::cos(pi / data.size() * k * (j + 0.5));
    magnitudes[k] = std::abs(sum);
  }
  return magnitudes;
}

float GetValueFromArray(std::span<const float> data, int index, EPaddleType padding) {
  const int size = std::ssize(data);
  if (index >= 0 && index < size) return data[index];
  if (padding == EPaddleType::Zero) return 0;
  // A remainder keeps the sign of the index, hence the second modulo: with size 4, index -1 gives
  // -1, then 3, the last element.
  return data[padding == EPaddleType::Repeat ? std::clamp(index, 0, size - 1) : (index % size + size) % size];
}

// `output` needs room for as many values as `data` and must not overlap it, since later sums still
// read earlier samples.
void Convolute(std::span<const float> data, std::span<const float> filter, EPaddleType padding,
               std::span<float> output) {
  const int taps = std::ssize(filter);
  for (int i = 0; i < std::ssize(data); ++i) {
    output[i] = 0;
    for (int j = 0; j < taps; ++j)
      output[i] += GetValueFromArray(data, i - taps / 2 + j, padding) * filter[taps - 1 - j];
  }
}

void FindLocalLargestPeaks(std::span<const float> data, std::span<int> positions) {
  int previous = -1;
  bool previousRose = false;
  for (int i = 1; i + 1 < std::ssize(data) && !positions.empty(); ++i) {
    if (data[i - 1] >= data[i] || data[i] < data[i + 1]) continue;
    const bool rose = data[i] > (previous < 0 ? 0 : data[previous]);
    // A maximum is stored once the next one proves no higher, so the last one found is never
    // stored. Heights 1, 3, 2 store the position of the 3.
    if (previousRose && !rose) {
      positions.front() = previous;
      positions = positions.subspan(1);
    }
    previous = i;
    previousRose = rose;
  }
}

}  // namespace velmo::MathToolBox

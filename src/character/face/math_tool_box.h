#pragma once

#include <span>
#include <vector>

// Signal helpers of the vowel recognisers.
namespace velmo::MathToolBox {

// What lies beyond the ends of an array.
enum class EPaddleType { Zero, Repeat, Loop };

// The weights add up to 1.
std::vector<float> GenerateGaussianFilter(int size, float deviationSquare);
std::vector<float> GenerateHammingWindow(int size);
// Magnitudes, unscaled.
std::vector<float> DiscreteCosineTransform(std::span<const float> data);

float GetValueFromArray(std::span<const float> data, int index, EPaddleType padding);
void Convolute(std::span<const float> data, std::span<const float> filter, EPaddleType padding,
               std::span<float> output);

// The first local maxima that are higher than the maximum before them and no lower than the one after.
// Positions for which none is found stay as they are.
void FindLocalLargestPeaks(std::span<const float> data, std::span<int> positions);

}  // namespace velmo::MathToolBox

#pragma once

#include <complex>
#include <memory>
#include <span>
#include <vector>

struct kiss_fftr_state;

namespace velmo {

// Turns a stretch of samples into half as many magnitudes, under a Blackman-Harris window, without
// allocating.
class Spectrum {
 public:
  explicit Spectrum(std::size_t bins);

  std::size_t Bins() const { return m_samples.size() / 2; }
  // To be filled before each transform.
  std::span<float> Samples() { return m_samples; }
  void Transform(std::span<float> magnitudes);

 private:
  std::vector<float> m_samples;
  std::vector<float> m_window;
  std::vector<std::complex<float>> m_bins;
  std::unique_ptr<kiss_fftr_state, void (*)(void*)> m_plan;
};

}  // namespace velmo

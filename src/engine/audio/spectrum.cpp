/*
 * Measures how strong each frequency is in a stretch of samples. The constructor prepares the
 * window and the FFT plan, and Transform applies both to what the caller wrote into the sample
 * buffer.
 */
#include "engine/audio/spectrum.h"

#include <kiss_fftr.h>

#include <numbers>

namespace velmo {

Spectrum::Spectrum(std::size_t bins)
    : m_samples(2 * bins),
      m_window(2 * bins),
      m_bins(bins + 1),
      m_plan(kiss_fftr_alloc(static_cast<int>(2 * bins), 0, nullptr, nullptr), std::free) {
  const auto size = static_cast<double>(m_window.size());
  for (std::size_t i = 0; i < m_window.size(); ++i) {
    const double angle = 2 * std::numbers::pi * static_cast<double>(i) / size;
    const double weight =
        0.35875 - 0.48829 * std::cos(angle) + 0.14128 * std::cos(2 * angle) - 0.01168 * std::cos(3 * angle);
    // The FFT does not scale its result, so the division by the size is folded in here.
    m_window[i] = static_cast<float>(weight / size);
  }
}

void Spectrum::Transform(std::span<float> magnitudes) {
  // The window is applied in place, so transforming twice without refilling would apply it twice.
  for (std::size_t i = 0; i < m_samples.size(); ++i) m_samples[i] *= m_window[i];
  kiss_fftr(m_plan.get(), m_samples.data(), reinterpret_cast<kiss_fft_cpx*>(m_bins.data()));
  for (std::size_t i = 0; i < magnitudes.size(); ++i) magnitudes[i] = std::sqrt(std::norm(m_bins[i]));
}

}  // namespace velmo

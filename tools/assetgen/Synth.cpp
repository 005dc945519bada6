/*
 * Builds short mono sounds sample by sample and offers the steps to shape and combine them. Bell,
 * Chip and Glide each return a new clip, while Filter, MixInto, Normalize and FadeEdges change one
 * in place. Generators do not hold the level within 1: Bell's partial gains add up to 2.17 at
 * brightness 1. Normalize therefore belongs after the mixing.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

#include "Noise.h"
#include "Output.h"

namespace assetgen {

namespace {
constexpr float kTwoPi = 6.28318530718f;
}

// Rounds to the nearest sample, so 0.002 s gives 88. Negative times do not fit the unsigned
// result.
size_t SampleCount(float seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }
float Seconds(size_t i) { return static_cast<float>(i) / kSampleRate; }
float NoteHz(float midi) { return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f); }

// Dividing by a0 here spares Process a division per sample. The gain at 0 Hz is exactly 1; hz must
// stay below half the sample rate and q above zero.
Biquad Biquad::LowPass(float hz, float q) {
  const float w = kTwoPi * hz / kSampleRate, c = std::cos(w), a = std::sin(w) / (2 * q);
  Biquad f;
  const float a0 = 1 + a;
  f.b0_ = (1 - c) / 2 / a0;
  f.b1_ = (1 - c) / a0;
  f.b2_ = (1 - c) / 2 / a0;
  f.a1_ = -2 * c / a0;
  f.a2_ = (1 - a) / a0;
  return f;
}

Biquad Biquad::HighPass(float hz, float q) {
  const float w = kTwoPi * hz / kSampleRate, c = std::cos(w), a = std::sin(w) / (2 * q);
  Biquad f;
  const float a0 = 1 + a;
  // These three add up to zero, so a constant offset is removed.
  f.b0_ = (1 + c) / 2 / a0;
  f.b1_ = -(1 + c) / a0;
  f.b2_ = (1 + c) / 2 / a0;
  f.a1_ = -2 * c / a0;
  f.a2_ = (1 - a) / a0;
  return f;
}

Biquad Biquad::BandPass(float hz, float q) {
  const float w = kTwoPi * hz / kSampleRate, c = std::cos(w), a = std::sin(w) / (2 * q);
  Biquad f;
  const float a0 = 1 + a;
  // The gain peaks at 1 at hz; a higher q narrows the band.
  f.b0_ = a / a0;
  f.b1_ = 0;
  f.b2_ = -a / a0;
  f.a1_ = -2 * c / a0;
  f.a2_ = (1 - a) / a0;
  return f;
}

void Biquad::Retune(const Biquad& o) {
  b0_ = o.b0_;
  b1_ = o.b1_;
  b2_ = o.b2_;
  a1_ = o.a1_;
  a2_ = o.a2_;
}

float Biquad::Process(float x) {
  const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  // The older value moves first, or x1_ would be lost before it is saved.
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return y;
}

Samples WhiteNoise(size_t count, uint64_t seed) {
  Rng rng(seed);
  Samples s(count);
  for (float& v : s) v = rng.Signed();
  return s;
}

// The filter is taken by copy, so the caller's keeps its state.
void Filter(Samples& s, Biquad f) {
  for (float& v : s) v = f.Process(v);
}

void FilterLoop(Samples& s, Biquad f) {
  // This pass throws its output away and leaves the state that the end of the clip would hand to
  // its start.
  for (float v : s) f.Process(v);
  for (float& v : s) v = f.Process(v);
}

void MixInto(Samples& dst, const Samples& src, float offset, float gain) {
  const size_t at = SampleCount(offset);
  if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0f);
  for (size_t i = 0; i < src.size(); ++i) dst[at + i] += src[i] * gain;
}

void Normalize(Samples& s, float peak) {
  float m = 0;
  for (float v : s) m = std::max(m, std::fabs(v));
  // A silent or empty clip would divide by zero.
  if (m <= 0) return;
  for (float& v : s) v *= peak / m;
}

void FadeEdges(Samples& s, float in, float out) {
  // Fades longer than the clip are cut to its length.
  const size_t ni = std::min(s.size(), SampleCount(in)), no = std::min(s.size(), SampleCount(out));
  for (size_t i = 0; i < ni; ++i) s[i] *= static_cast<float>(i) / ni;
  for (size_t i = 0; i < no; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / no;
}

Samples Bell(float hz, float seconds, float decay, float brightness) {
  static const float ratios[] = {1.0f, 2.0f, 2.76f, 4.07f, 5.4f};
  static const float gains[] = {1.0f, 0.5f, 0.35f, 0.2f, 0.12f};
  Samples s(SampleCount(seconds));
  for (size_t i = 0; i < s.size(); ++i) {
    const float t = Seconds(i);
    float v = 0;
    for (int k = 0; k < 5; ++k) {
      const float g = gains[k] * (k == 0 ? 1 : brightness);
      // Higher partials die sooner; the fifth decays 3.4 times as fast as the first.
      v += g * std::sin(kTwoPi * hz * ratios[k] * t) * std::exp(-t / decay * (1 + 0.6f * k));
    }
    s[i] = v * std::fmin(1.0f, t / 0.002f);
  }
  return s;
}

Samples Chip(float hz, float seconds, float duty, float vibrato) {
  Samples s(SampleCount(seconds));
  float phase = 0;
  Biquad smooth = Biquad::LowPass(4000);
  for (size_t i = 0; i < s.size(); ++i) {
    const float t = Seconds(i);
    const float f = hz * (1 + vibrato * std::sin(kTwoPi * 6 * t) * std::fmin(1.0f, t / 0.15f));
    // Summing the phase keeps the wave continuous while vibrato bends the pitch.
    phase += f / kSampleRate;
    phase -= std::floor(phase);
    const float square = phase < duty ? 1.0f : -1.0f;
    const float env = std::fmin(1.0f, t / 0.005f) * std::fmin(1.0f, (seconds - t) / 0.04f) * std::exp(-t * 1.5f);
    s[i] = smooth.Process(square) * env;
  }
  return s;
}

Samples Glide(float hz0, float hz1, float seconds, float decay) {
  Samples s(SampleCount(seconds));
  float phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const float t = Seconds(i), k = t / seconds;
    // Equal times give equal ratios: 200 to 800 Hz passes 400 halfway. Both ends must be positive.
    const float f = hz0 * std::pow(hz1 / hz0, k);
    phase += f / kSampleRate;
    phase -= std::floor(phase);
    const float wave = std::sin(kTwoPi * phase) + 0.3f * std::sin(2 * kTwoPi * phase);
    s[i] = wave * std::exp(-t / decay);
  }
  return s;
}

}  // namespace assetgen

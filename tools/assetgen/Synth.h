// Small sound synthesis kit: oscillators, envelopes, filters and noise at
// 44100 Hz, mono, samples in [-1, 1].
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace assetgen {

using Samples = std::vector<float>;

size_t SampleCount(float seconds);
float Seconds(size_t index);

// Standard pitch of a MIDI note number (69 = A4 = 440 Hz).
float NoteHz(float midi);

// Second-order filter (RBJ cookbook).
class Biquad {
 public:
  static Biquad LowPass(float hz, float q = 0.707f);
  static Biquad HighPass(float hz, float q = 0.707f);
  static Biquad BandPass(float hz, float q);
  float Process(float x);
  // Takes another filter's coefficients and keeps this one's state, so a
  // swept filter changes without a click.
  void Retune(const Biquad& other);

 private:
  float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

Samples WhiteNoise(size_t count, uint64_t seed);
void Filter(Samples& s, Biquad f);
// Filters as if the clip repeated forever, so a loop stays seamless: the
// filter runs over the clip twice and keeps the second pass.
void FilterLoop(Samples& s, Biquad f);

// Adds `src` into `dst` starting at `offset` seconds, scaled by `gain`;
// `dst` grows if needed.
void MixInto(Samples& dst, const Samples& src, float offset = 0, float gain = 1);
// Scales so the largest magnitude is `peak`.
void Normalize(Samples& s, float peak);
// Short fades at both ends so a one-shot starts and ends at silence.
void FadeEdges(Samples& s, float inSeconds = 0.002f, float outSeconds = 0.02f);

// A sine-partial bell/chime tone: partial k at freq × ratio[k].
Samples Bell(float hz, float seconds, float decay, float brightness = 1);
// A soft square-ish chiptune note with attack/release.
Samples Chip(float hz, float seconds, float duty = 0.5f, float vibrato = 0);
// Sine whose pitch glides exponentially from hz0 to hz1 over the clip.
Samples Glide(float hz0, float hz1, float seconds, float decay);

}  // namespace assetgen

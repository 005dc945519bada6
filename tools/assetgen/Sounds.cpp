// Sound clips. Path convention: Audio/<ClassName>/<fieldName>. The ball's
// clips are fields of GameAudioAssets and are written under both
// Audio/GameAudioAssets/ and Audio/Ball/ with the same sound.
#include <cmath>
#include <functional>
#include <map>

#include "Families.h"
#include "Noise.h"
#include "Synth.h"

namespace assetgen {
namespace {

constexpr float kTwoPi = 6.28318530718f;

// --- loops: every component is periodic over the clip ---

// Amplitude wobble with a whole number of cycles per loop.
void LoopWobble(Samples& s, int cycles, float depth) {
  // The gain swings between 1 - depth and 1 + depth. cycles is an integer, so the sine is back at
  // its starting phase when the clip repeats.
  for (size_t i = 0; i < s.size(); ++i)
    s[i] *= 1 + depth * std::sin(kTwoPi * cycles * static_cast<float>(i) / s.size());
}

// Low rumble with a little band-passed grit on top. The noise goes through FilterLoop instead of
// the plain Filter of the one-shot sounds, because the end has to run on into the start.
Samples RollLoop() {
  Samples s = WhiteNoise(SampleCount(1.5f), 1001);
  FilterLoop(s, Biquad::LowPass(160, 0.9f));
  FilterLoop(s, Biquad::LowPass(220));
  Samples grit = WhiteNoise(s.size(), 1002);
  FilterLoop(grit, Biquad::BandPass(700, 1.5f));
  // Both layers are levelled before mixing, which fixes their ratio at 1 to 0.12 however much the
  // filters took away. The sum and the wobble change the peak, hence the last Normalize.
  Normalize(s, 1);
  Normalize(grit, 0.12f);
  for (size_t i = 0; i < s.size(); ++i) s[i] += grit[i];
  LoopWobble(s, 6, 0.2f);
  Normalize(s, 0.6f);
  return s;
}

Samples RollBackboardLoop() {
  // Hollower and brighter: the ball running along the wooden backboard.
  Samples s = WhiteNoise(SampleCount(1.0f), 1011);
  FilterLoop(s, Biquad::BandPass(260, 2.5f));
  FilterLoop(s, Biquad::LowPass(600));
  Samples body = WhiteNoise(s.size(), 1012);
  FilterLoop(body, Biquad::LowPass(110));
  Normalize(s, 1);
  Normalize(body, 0.6f);
  for (size_t i = 0; i < s.size(); ++i) s[i] += body[i];
  // Five cycles in a one-second clip, a 5 Hz flutter; RollLoop's six cycles over 1.5 seconds make
  // 4 Hz.
  LoopWobble(s, 5, 0.25f);
  Normalize(s, 0.55f);
  return s;
}

Samples FireLoop() {
  const size_t n = SampleCount(2.0f);
  Samples roar = WhiteNoise(n, 1021);
  FilterLoop(roar, Biquad::LowPass(320));
  Normalize(roar, 0.35f);
  Samples hiss = WhiteNoise(n, 1022);
  FilterLoop(hiss, Biquad::HighPass(1800));
  FilterLoop(hiss, Biquad::LowPass(7000));
  Normalize(hiss, 0.08f);
  Samples s(n);
  for (size_t i = 0; i < n; ++i) s[i] = roar[i] + hiss[i];
  LoopWobble(s, 3, 0.2f);
  // Crackles: short decaying pops, wrapped round the loop's end.
  Rng rng(1023);
  for (int k = 0; k < 110; ++k) {
    const size_t at = static_cast<size_t>(rng.Unit() * n);
    // Multiplying two random numbers favours small values, so quiet crackles are common and loud
    // ones, up to 0.75, are rare. The draws in this loop share one generator, so adding or moving
    // one changes the crackles that follow.
    const float gain = 0.15f + 0.6f * rng.Unit() * rng.Unit();
    const float tau = 0.0015f + 0.004f * rng.Unit();
    // Six time constants are long enough for the pop to fade to about 0.25 percent, so cutting it
    // there leaves no audible edge.
    Samples pop = WhiteNoise(SampleCount(tau * 6), 2000 + k);
    Filter(pop, Biquad::HighPass(900 + 3000 * rng.Unit()));
    // The modulo carries a pop that starts near the end over to the beginning, which keeps the
    // loop seamless.
    for (size_t i = 0; i < pop.size(); ++i) s[(at + i) % n] += pop[i] * gain * std::exp(-Seconds(i) / tau);
  }
  Normalize(s, 0.7f);
  return s;
}

// --- hits and contacts ---

Samples Thump(float hz0, float hz1, float seconds, float decay, float click, uint64_t seed) {
  // A gliding tone gives the body and a 30 ms noise burst the contact. The burst decays with a 4
  // ms constant, so it has died away before it is cut off; click sets its strength against the
  // tone.
  Samples s = Glide(hz0, hz1, seconds, decay);
  Samples n = WhiteNoise(SampleCount(0.03f), seed);
  Filter(n, Biquad::BandPass(1800, 0.8f));
  for (size_t i = 0; i < n.size(); ++i) n[i] *= std::exp(-Seconds(i) / 0.004f) * click;
  MixInto(s, n);
  return s;
}

// Sums sines given as pairs of frequency in Hz and decay constant in seconds. The sines all start
// at zero, so the sound begins without a jump. Amplitudes are not scaled by the number of
// partials, so the peak can exceed 1 until Finish levels it.
Samples Partials(const std::vector<std::pair<float, float>>& freqDecay, float seconds) {
  Samples s(SampleCount(seconds));
  for (size_t i = 0; i < s.size(); ++i) {
    const float t = Seconds(i);
    float v = 0;
    for (auto [f, d] : freqDecay) v += std::sin(kTwoPi * f * t) * std::exp(-t / d);
    s[i] = v;
  }
  return s;
}

Samples BallClack() {
  Samples s = Partials({{2300, 0.012f}, {3450, 0.008f}, {5200, 0.005f}}, 0.12f);
  Samples n = WhiteNoise(SampleCount(0.01f), 1031);
  for (size_t i = 0; i < n.size(); ++i) n[i] *= std::exp(-Seconds(i) / 0.0015f) * 0.5f;
  MixInto(s, n);
  return s;
}

Samples HitRubber() {
  // A boing: low tone whose pitch wobbles as the rubber rings.
  Samples s(SampleCount(0.3f));
  float phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const float t = Seconds(i);
    const float f = 130 * (1 + 0.25f * std::exp(-t / 0.05f) * std::sin(kTwoPi * 22 * t));
    // Phase is accumulated in cycles because the pitch varies; computing it as f * t would make
    // the tone jump whenever f changes.
    phase += f / kSampleRate;
    s[i] = std::sin(kTwoPi * phase) * std::exp(-t / 0.09f);
  }
  return s;
}

Samples Hole() {
  Samples s = Partials({{140, 0.12f}, {285, 0.07f}, {610, 0.03f}}, 0.5f);
  // Three rattles after the initial knock, with gaps shrinking from 0.08 to 0.06 seconds and
  // falling gain, like something settling.
  for (auto [at, g] : {std::pair{0.09f, 0.45f}, {0.17f, 0.3f}, {0.23f, 0.18f}})
    MixInto(s, Partials({{1900, 0.01f}, {2900, 0.006f}}, 0.05f), at, g);
  return s;
}

Samples Whoosh(float seconds, float hz0, float hz1, uint64_t seed) {
  Samples s = WhiteNoise(SampleCount(seconds), seed);
  // Band-pass swept block by block.
  Samples out(s.size());
  Biquad f = Biquad::BandPass(hz0, 1.2f);
  const size_t block = 256;
  for (size_t b = 0; b < s.size(); b += block) {
    const float k = static_cast<float>(b) / s.size();
    // The centre frequency moves by equal ratios, which the ear hears as an even sweep: from 300
    // to 1400 Hz it is about 648 Hz halfway. Both frequencies must be above zero.
    f.Retune(Biquad::BandPass(hz0 * std::pow(hz1 / hz0, k), 1.2f));
    // The minimum stops the last block at the end of the clip when the length is not a multiple of
    // 256.
    for (size_t i = b; i < std::min(s.size(), b + block); ++i) {
      const float t = static_cast<float>(i) / s.size();
      out[i] = f.Process(s[i]) * std::sin(kPi * t);
    }
  }
  return out;
}

Samples Launch() {
  Samples s = Thump(95, 55, 0.35f, 0.06f, 0.6f, 1041);
  Samples w = Whoosh(0.3f, 300, 1400, 1042);
  Normalize(w, 0.5f);
  MixInto(s, w, 0.02f);
  return s;
}

Samples FireLaunch() {
  Samples s = Whoosh(0.6f, 200, 2500, 1051);
  Normalize(s, 0.8f);
  Rng rng(1052);
  for (int k = 0; k < 25; ++k) {
    Samples pop = WhiteNoise(SampleCount(0.01f), 1100 + k);
    Filter(pop, Biquad::HighPass(2000));
    for (size_t i = 0; i < pop.size(); ++i) pop[i] *= std::exp(-Seconds(i) / 0.002f);
    // Pops start between 0.05 and 0.55 seconds, so each 10 ms burst fits inside the 0.6-second
    // whoosh.
    MixInto(s, pop, 0.05f + 0.5f * rng.Unit(), 0.3f + 0.4f * rng.Unit());
  }
  return s;
}

// --- tunes and effects ---

// Rising chimes: the root note climbs with the hole's points.
Samples ScoreChime(int points) {
  const std::map<int, float> root = {{10, 72}, {20, 74}, {30, 76}, {40, 79}, {50, 81}, {100, 84}};
  // at throws std::out_of_range for points without an entry, so a new hole value needs a root note
  // here first.
  const float r = root.at(points);
  const std::vector<float> steps = points >= 100 ? std::vector<float>{0, 4, 7, 12} : std::vector<float>{0, 4, 7};
  Samples s;
  // The steps are added to the root: 10 points play notes 72, 76 and 79, and 100 points add a
  // fourth note 12 above the root. Notes start 0.07 seconds apart but last 0.45, so they ring
  // together as a chord.
  for (size_t i = 0; i < steps.size(); ++i) MixInto(s, Bell(NoteHz(r + steps[i]), 0.45f, 0.18f, 0.8f), 0.07f * i, 0.6f);
  return s;
}

// Plays the notes in order, step seconds apart, as chip tones or bells. The mix begins empty and
// grows as notes are added. The last note is held 2.5 times as long to close the phrase.
Samples Arpeggio(const std::vector<float>& notes, float step, float noteLength, bool chip) {
  Samples s;
  for (size_t i = 0; i < notes.size(); ++i) {
    const float len = (i + 1 == notes.size()) ? noteLength * 2.5f : noteLength;
    MixInto(s, chip ? Chip(NoteHz(notes[i]), len, 0.35f, i + 1 == notes.size() ? 0.01f : 0)
                    : Bell(NoteHz(notes[i]), len, len * 0.4f),
            step * i, 0.5f);
  }
  return s;
}

Samples BonusBall() {
  Samples s = Arpeggio({67, 71, 74, 79, 83, 86, 91}, 0.09f, 0.22f, true);
  // The bells repeat the tune 12 notes higher and start 0.045 seconds late, half a step, so they
  // fall between the chip notes.
  MixInto(s, Arpeggio({79, 83, 86, 91, 95, 98, 103}, 0.09f, 0.3f, false), 0.045f, 0.3f);
  return s;
}

Samples BonusMultiplier() {
  Samples s = Glide(200, 1600, 0.6f, 1.0f);
  Normalize(s, 0.3f);
  // The chord enters at 0.55 seconds, just before the 0.6-second glide ends, so no silence
  // separates them.
  for (float n : {72.0f, 76.0f, 79.0f, 84.0f}) MixInto(s, Bell(NoteHz(n), 0.9f, 0.35f), 0.55f, 0.3f);
  return s;
}

Samples BonusTickets() {
  // A ticket counter running faster and faster, then a bell.
  Samples s;
  float t = 0, gap = 0.11f;
  while (t < 0.9f) {
    MixInto(s, Partials({{3100, 0.008f}, {4700, 0.005f}}, 0.04f), t, 0.5f);
    t += gap;
    // Gaps shrink by 15 percent a tick, from 0.11 to 0.0935 and so on. The floor of 0.035 keeps
    // ticks apart and makes sure the loop reaches 0.9.
    gap = std::fmax(0.035f, gap * 0.85f);
  }
  // After the loop t is where the next tick would have been, so the bell lands in rhythm.
  MixInto(s, Bell(NoteHz(88), 0.5f, 0.2f), t, 0.6f);
  MixInto(s, Bell(NoteHz(91), 0.5f, 0.2f), t + 0.08f, 0.6f);
  return s;
}

Samples Explosion(float seconds, float cutoff, uint64_t seed) {
  Samples s = WhiteNoise(SampleCount(seconds), seed);
  Filter(s, Biquad::LowPass(cutoff));
  // The decay constant is a quarter of the length, so a clip of any duration has faded to about 2
  // percent by its end.
  for (size_t i = 0; i < s.size(); ++i) s[i] *= std::exp(-Seconds(i) / (seconds * 0.25f));
  Samples boom = Glide(70, 38, seconds, seconds * 0.3f);
  Normalize(s, 1);
  Normalize(boom, 0.8f);
  MixInto(s, boom);
  return s;
}

Samples FireFoom() {
  const size_t n = SampleCount(1.2f);
  Samples src = WhiteNoise(n, 1061);
  Samples s(n);
  Biquad f = Biquad::LowPass(250);
  for (size_t b = 0; b < n; b += 256) {
    const float t = Seconds(b);
    // The cutoff follows a bell curve that peaks at 0.18 seconds with 250 + 2200 = 2450 Hz and is
    // back near 250 well before the end, which makes the flame open up and then close.
    f.Retune(Biquad::LowPass(250 + 2200 * std::exp(-std::pow((t - 0.18f) / 0.15f, 2.0f))));
    for (size_t i = b; i < std::min(n, b + 256); ++i) {
      const float tt = Seconds(i);
      // Rises in a straight line for 80 ms, then decays with a 0.3-second constant.
      const float env = std::fmin(1.0f, tt / 0.08f) * std::exp(-std::fmax(0.0f, tt - 0.08f) / 0.3f);
      s[i] = f.Process(src[i]) * env;
    }
  }
  Samples rumble = Glide(60, 40, 1.2f, 0.4f);
  Normalize(s, 1);
  Normalize(rumble, 0.6f);
  MixInto(s, rumble);
  return s;
}

Samples Cheer() {
  const size_t n = SampleCount(2.0f);
  Samples s(n);
  Rng rng(1071);
  // A crowd: many bands of noise, each voice swelling at its own pace.
  for (int v = 0; v < 24; ++v) {
    Samples voice = WhiteNoise(n, 1100 + v);
    Filter(voice, Biquad::BandPass(400 + 2000 * rng.Unit(), 4 + 4 * rng.Unit()));
    const float rate = 2 + 5 * rng.Unit(), phase = rng.Unit() * kTwoPi;
    for (size_t i = 0; i < n; ++i) {
      const float t = Seconds(i);
      // Fades in over 0.25 seconds and out from 1.3 to 2.0. The 2.0 repeats the clip length set
      // above, so the two must change together.
      const float shape = std::fmin(1.0f, t / 0.25f) * std::fmin(1.0f, (2.0f - t) / 0.7f);
      voice[i] *= shape * (0.6f + 0.4f * std::sin(kTwoPi * rate * t + phase));
    }
    MixInto(s, voice, 0, 1);
  }
  for (int w = 0; w < 3; ++w) {
    Samples whistle = Glide(1400 + 300 * w, 2300 + 200 * w, 0.5f, 0.6f);
    Normalize(whistle, 0.15f);
    MixInto(s, whistle, 0.3f + 0.45f * w);
  }
  return s;
}

Samples Sweep(float hz0, float hz1, float seconds) {
  // A decay of 10 seconds is nearly flat over a sweep this short; the sine at the end does the
  // shaping, bringing both edges to zero.
  Samples s = Glide(hz0, hz1, seconds, 10);
  Samples w = Whoosh(seconds, hz0 * 2, hz1 * 2, 1081);
  Normalize(w, 0.4f);
  MixInto(s, w);
  for (size_t i = 0; i < s.size(); ++i) s[i] *= std::sin(kPi * Seconds(i) / seconds);
  return s;
}

Samples SelectTick() {
  Samples s = Partials({{2000, 0.006f}, {3300, 0.004f}}, 0.06f);
  Samples n = WhiteNoise(SampleCount(0.004f), 1091);
  MixInto(s, n, 0, 0.3f);
  return s;
}

// One entry of the sound list. field doubles as the file name and as the key by which AddSounds
// finds the ball's clips.
struct Clip {
  std::string field;
  std::function<Samples()> make;
  float peak;   // loudness of the finished clip
  bool loop;    // loops keep their samples exactly as made: no fades
};

std::vector<Clip> GameAudioAssetsClips() {
  return {
      {"gameBeginClip", [] { return Arpeggio({67, 72, 76, 79, 84}, 0.14f, 0.2f, true); }, 0.8f, false},
      {"gameStartClip", [] {
         Samples s = Chip(NoteHz(79), 0.12f);
         MixInto(s, Chip(NoteHz(91), 0.3f), 0.14f);
         return s;
       }, 0.7f, false},
      {"gameEndClip", [] { return Arpeggio({79, 76, 72, 67, 60}, 0.2f, 0.28f, true); }, 0.8f, false},
      {"perfectGameTune", [] {
         Samples s = Arpeggio({72, 76, 79, 84, 88, 91}, 0.12f, 0.18f, true);
         for (float n : {84.0f, 88.0f, 91.0f, 96.0f}) MixInto(s, Bell(NoteHz(n), 1.0f, 0.4f), 0.72f, 0.35f);
         return s;
       }, 0.85f, false},
      {"gameCheer", Cheer, 0.8f, false},
      {"score10Clip", [] { return ScoreChime(10); }, 0.6f, false},
      {"score20Clip", [] { return ScoreChime(20); }, 0.62f, false},
      {"score30Clip", [] { return ScoreChime(30); }, 0.65f, false},
      {"score40Clip", [] { return ScoreChime(40); }, 0.68f, false},
      {"score50Clip", [] { return ScoreChime(50); }, 0.72f, false},
      {"score100Clip", [] { return ScoreChime(100); }, 0.8f, false},
      {"bonusLong1Clip", BonusBall, 0.8f, false},
      {"bonusLong2Clip", BonusMultiplier, 0.8f, false},
      {"bonusLong3Clip", BonusTickets, 0.8f, false},
      {"bonusExplosionClip", [] { return Explosion(1.0f, 1800, 1111); }, 0.85f, false},
      {"fireLoopClip", FireLoop, 0.7f, true},
      {"fireFoomClip", FireFoom, 0.85f, false},
      {"slowStartClip", [] { return Sweep(900, 120, 0.9f); }, 0.7f, false},
      {"slowEndClip", [] { return Sweep(120, 900, 0.7f); }, 0.7f, false},
      {"launchClip", Launch, 0.8f, false},
      {"rollClip", RollLoop, 0.6f, true},
      {"rollBackboardClip", RollBackboardLoop, 0.55f, true},
      {"holeClip", Hole, 0.8f, false},
      {"fireLaunchClip", FireLaunch, 0.75f, false},
      {"ballClackClip", BallClack, 0.8f, false},
      {"alleyBankClip", [] {
         Samples s = Thump(190, 160, 0.25f, 0.05f, 0.8f, 1121);
         MixInto(s, Partials({{520, 0.03f}}, 0.1f), 0, 0.4f);
         return s;
       }, 0.8f, false},
      {"hitRubberClip", HitRubber, 0.8f, false},
      {"hitBackingClip", [] {
         Samples s = Thump(75, 48, 0.4f, 0.12f, 0.5f, 1131);
         MixInto(s, Partials({{220, 0.06f}, {330, 0.04f}}, 0.2f), 0, 0.35f);
         return s;
       }, 0.85f, false},
      {"hitGuardClip", [] {
         return Partials({{900, 0.2f}, {1870, 0.12f}, {2960, 0.08f}, {4100, 0.05f}}, 0.3f);
       }, 0.6f, false},
  };
}

Samples Finish(const Clip& clip) {
  Samples s = clip.make();
  // Fades come before levelling so that the finished clip still has the requested peak. Loops skip
  // them because a fade would be heard as a dip on every repeat.
  if (!clip.loop) FadeEdges(s);
  Normalize(s, clip.peak);
  return s;
}

}  // namespace

void AddSounds(Jobs& jobs) {
  // Static because the jobs keep references to its elements and may run after this function has
  // returned.
  static const std::vector<Clip> clips = GameAudioAssetsClips();
  static const std::vector<std::string> ballFields = {
      "launchClip",    "rollClip",      "rollBackboardClip", "holeClip",     "ballClackClip",
      "alleyBankClip", "hitRubberClip", "hitBackingClip",    "hitGuardClip", "fireLaunchClip"};
  for (const Clip& clip : clips) jobs.Wav("Audio/GameAudioAssets/" + clip.field, [&clip] { return Finish(clip); });
  // Builds the same entries again under the ball's path; fixed noise seeds make both copies sound
  // alike. A name here that matches no clip adds no job and raises no error.
  for (const std::string& field : ballFields)
    for (const Clip& clip : clips)
      if (clip.field == field) jobs.Wav("Audio/Ball/" + field, [&clip] { return Finish(clip); });
  // Static storage also lets the lambda below use it without a capture.
  static const Clip select{"selectClip", SelectTick, 0.6f, false};
  jobs.Wav("Audio/GameFlow/selectClip", [] { return Finish(select); });
}

}  // namespace assetgen

// Rendering one voice sample by sample. Square and saw are band-limited with
// polyBLEP corrections so high notes stay clean at 22050 Hz; noise is a
// sample-and-hold of a seeded generator, stepped at the voice's pitch, so a
// pitch slide on noise sweeps its colour.
#include "tools/sound_gen/voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {
namespace {

// Turns recipe keys into voice settings, and those settings into samples added to a mix buffer.
// ApplyVoiceKey fills a VoiceParams one key at a time and checks the values as it goes. MixVoice
// then works sample by sample: Semitones gives the pitch, the phase drives the oscillator, the
// signal passes drive, low-pass, high-pass and crush in that order, and EnvelopeLevel scales the
// result. Phase, generator and filter state live inside one MixVoice call, so voices share only
// the buffer.
constexpr float kMinAttack = 0.0005f;   // seconds: shorter attacks click
constexpr float kMinRelease = 0.002f;   // seconds: shorter releases click
constexpr float kMaxCutoffRatio = 0.45f;  // of the sample rate, keeps the filter stable
constexpr int kFilterUpdateSamples = 16;  // a swept cutoff is recomputed this often

// splitmix64: small, fast and the same on every machine.
struct Rng {
  uint64_t state;
  uint64_t Next() {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // The top 24 bits fit a float exactly; divided by 2^23 they span 0 to just under 2, so the
  // result runs from -1 up to, but not including, 1.
  float Bipolar() { return static_cast<float>(Next() >> 40) / static_cast<float>(1 << 23) - 1.f; }
};

// Smooths an upward step of height 2 at phase 0; t is the phase since the step, dt the phase per
// sample. Only samples within dt of the step change: at t = 0 the result is -1, which turns a
// square's +1 into 0, and just before the wrap it nears +1. Downward steps subtract it.
float PolyBlep(float t, float dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.f;
  }
  if (t > 1.f - dt) {
    t = (t - 1.f) / dt;
    return t * t + t + t + 1.f;
  }
  return 0.f;
}

// Zero-delay-feedback state variable filter (low and high outputs).
struct Svf {
  // ic1 and ic2 carry the signal between samples. Set leaves them alone, so the cutoff can move
  // mid-voice without restarting the filter. The coefficients start at 0, so Set must run before
  // the first Process or the low output stays silent.
  float ic1 = 0, ic2 = 0, a1 = 0, a2 = 0, a3 = 0, k = 1.414f;
  void Set(float cutoffHz, float resonance) {
    float fc = std::clamp(cutoffHz, 10.f, kMaxCutoffRatio * kSampleRate);
    // The tangent grows without bound towards half the sample rate. The clamp stops at 9922.5 Hz,
    // although recipes may ask for up to 20000.
    float g = std::tan(std::numbers::pi_v<float> * fc / kSampleRate);
    // Damping falls as resonance rises: 1.434 at 0, about 0.09 at 0.95. It must stay above zero
    // for ringing to die out.
    k = 1.414f * (1.f - std::clamp(resonance, 0.f, 0.95f)) + 0.02f;
    a1 = 1.f / (1.f + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
  }
  // Returns the low-pass output; `high` gets the high-pass one.
  float Process(float x, float* high) {
    float v3 = x - ic2;
    float v1 = a1 * ic1 + a2 * v3;
    float v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2.f * v1 - ic1;
    ic2 = 2.f * v2 - ic2;
    if (high) *high = x - k * v1 - v2;
    return v2;
  }
};

float HeldLevel(const Envelope& e, float t) {
  float attack = std::max(e.attack, kMinAttack);
  if (t < attack) return t / attack;
  float x = t - attack;
  if (e.decay > 0 && x < e.decay) {
    // Squaring makes the fall quick at first and gentle at the end: with sustain 0.6, halfway
    // through the decay the level is 0.6 + 0.4 * 0.25 = 0.7.
    float u = 1.f - x / e.decay;
    return e.sustain + (1.f - e.sustain) * u * u;
  }
  return e.sustain;
}

float EnvelopeLevel(const Envelope& e, float t, float gate) {
  if (t < gate) return HeldLevel(e, t);
  float release = std::max(e.release, kMinRelease);
  float x = t - gate;
  if (x >= release) return 0.f;
  float u = 1.f - x / release;
  // The release starts from the level reached at `gate`, so a note let go during its attack fades
  // from there instead of jumping to the sustain level.
  return HeldLevel(e, gate) * u * u;
}

// Pitch moves add up in semitones, so they combine freely and the caller converts the sum to a
// frequency ratio once.
float Semitones(const VoiceParams& v, float baseHz, float t, float total) {
  float semis = 0;
  if (v.slideTo > 0 && baseHz > 0) {
    float span = v.slideTime > 0 ? v.slideTime : total;
    // The slide is even in semitones, not Hz: from 440 to 880 Hz, halfway gives 6 semitones, about
    // 622 Hz. The min holds the target pitch once the span is over.
    semis += 12.f * std::log2(v.slideTo / baseHz) * std::min(1.f, t / span);
  }
  if (v.pitchDrop != 0) semis += v.pitchDrop * std::exp(-t / std::max(v.pitchDropTime, 1e-4f));
  if (!v.arp.empty()) {
    size_t step = static_cast<size_t>(t / std::max(v.arpRate, 1e-3f));
    // With 4 offsets of 0.05 s each, t = 0.27 gives step 5, which loops round to 1 or, without
    // looping, stays at 3.
    step = v.arpLoop ? step % v.arp.size() : std::min(step, v.arp.size() - 1);
    semis += v.arp[step];
  }
  if (v.vibDepth != 0 && t > v.vibDelay) {
    // The sine runs from t = 0, so it may be anywhere in its cycle when the delay ends; growing
    // the depth over 0.1 s avoids a pitch jump.
    float fadeIn = v.vibDelay > 0 ? std::min(1.f, (t - v.vibDelay) / 0.1f) : 1.f;
    semis += v.vibDepth * fadeIn * std::sin(2.f * std::numbers::pi_v<float> * v.vibRate * t);
  }
  return semis;
}

}  // namespace

bool TryParseWave(const std::string& word, Wave* wave) {
  static const std::pair<const char*, Wave> kNames[] = {
      {"square", Wave::Square}, {"triangle", Wave::Triangle}, {"saw", Wave::Saw},
      {"sine", Wave::Sine},     {"noise", Wave::Noise},       {"metal", Wave::Metal}};
  for (const auto& [name, w] : kNames)
    if (word == name) {
      *wave = w;
      return true;
    }
  return false;
}

// An unknown key returns false with the voice untouched, so the caller can word its own error.
// Keys may set the same field, and the later one wins: release= after env= replaces only the
// release.
bool ApplyVoiceKey(VoiceParams& v, const std::string& key, const std::string& value, const TextPlace& at) {
  if (key == "gain") v.gain = ParseNumber(value, at, 0, 4);
  else if (key == "duty") v.duty = ParseNumber(value, at, 0.05f, 0.95f);
  else if (key == "dutyto") v.dutyTo = ParseNumber(value, at, 0.05f, 0.95f);
  else if (key == "env") {
    std::vector<float> adsr = ParseNumberList(value, at);
    if (adsr.size() != 4) at.Fail("env needs attack,decay,sustain,release");
    for (float x : adsr)
      if (x < 0) at.Fail("env values cannot be negative");
    if (adsr[2] > 1) at.Fail("env sustain is a level from 0 to 1");
    v.env = {adsr[0], adsr[1], adsr[2], adsr[3]};
  } else if (key == "attack") v.env.attack = ParseNumber(value, at, 0, 10);
  else if (key == "decay") v.env.decay = ParseNumber(value, at, 0, 10);
  else if (key == "sustain") v.env.sustain = ParseNumber(value, at, 0, 1);
  else if (key == "release") v.env.release = ParseNumber(value, at, 0, 10);
  else if (key == "freq") v.freq = ParsePitch(value, at);
  else if (key == "to") v.slideTo = ParsePitch(value, at);
  else if (key == "slide") v.slideTime = ParseNumber(value, at, 0.001f, 30);
  else if (key == "drop") {
    std::vector<float> d = ParseNumberList(value, at);
    // The time divides the exponent in Semitones, so it must be above zero; the semitones may be
    // negative.
    if (d.size() != 2 || d[1] <= 0) at.Fail("drop needs semitones,seconds");
    v.pitchDrop = d[0];
    v.pitchDropTime = d[1];
  } else if (key == "arp") v.arp = ParseNumberList(value, at);
  else if (key == "arprate") v.arpRate = ParseNumber(value, at, 0.005f, 5);
  else if (key == "arploop") v.arpLoop = ParseInt(value, at, 0, 1) == 1;
  else if (key == "vib") {
    std::vector<float> d = ParseNumberList(value, at);
    if (d.size() != 2 || d[1] < 0) at.Fail("vib needs depth-semitones,rate-Hz");
    v.vibDepth = d[0];
    v.vibRate = d[1];
  } else if (key == "vibdelay") v.vibDelay = ParseNumber(value, at, 0, 10);
  else if (key == "lp") v.lowpass = ParseNumber(value, at, 10, 20000);
  else if (key == "lpto") v.lowpassTo = ParseNumber(value, at, 10, 20000);
  else if (key == "res") v.resonance = ParseNumber(value, at, 0, 0.95f);
  else if (key == "hp") v.highpass = ParseNumber(value, at, 10, 20000);
  else if (key == "drive") v.drive = ParseNumber(value, at, 0, 10);
  else if (key == "crush") v.crushBits = ParseInt(value, at, 2, 12);
  else if (key == "gate") v.gate = ParseNumber(value, at, 0.05f, 1);
  else return false;
  return true;
}

// Uses the same release floor as EnvelopeLevel; a shorter one here would cut the tail off before
// it reaches zero.
float VoiceSeconds(const VoiceParams& voice, float gateSeconds) {
  return std::max(gateSeconds, 0.f) + std::max(voice.env.release, kMinRelease);
}

void MixVoice(const VoiceParams& v, float baseHz, float gateSeconds, uint64_t seed, float level,
              std::vector<float>& buffer, int64_t start, bool wrap) {
  const float total = VoiceSeconds(v, gateSeconds);
  const int64_t count = static_cast<int64_t>(std::ceil(total * kSampleRate));
  if (count <= 0 || baseHz <= 0) return;
  // The wrapped index is taken modulo the buffer size, which must not be zero.
  if (wrap && buffer.empty()) return;
  // Growth only ever extends the buffer, so overlapping voices can be mixed in any order.
  if (!wrap && static_cast<int64_t>(buffer.size()) < start + count)
    buffer.resize(static_cast<size_t>(start + count), 0.f);

  Rng rng{seed * 0x2545F4914F6CDD1Dull + 1};
  Svf lowpass, highpass;
  const bool useLowpass = v.lowpass > 0;
  const bool useHighpass = v.highpass > 0;
  if (useHighpass) highpass.Set(v.highpass, 0);
  float phase = 0, held = rng.Bipolar();
  // The register must not start at zero, since it would then stay there. It does not depend on
  // `seed`, so metal repeats the same pattern in each voice.
  uint32_t lfsr = 0x7F;
  const float crushSteps = v.crushBits > 0 ? static_cast<float>(1 << (v.crushBits - 1)) : 0.f;
  // Dividing by this keeps a full-scale input at full scale, so drive changes the shape without
  // raising that peak.
  const float driveNorm = v.drive > 0 ? std::tanh(1.f + v.drive) : 1.f;

  for (int64_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / kSampleRate;
    const float progress = t / total;
    const float hz = baseHz * std::exp2(Semitones(v, baseHz, t, total) / 12.f);
    const float dt = hz / kSampleRate;

    float s = 0;
    switch (v.wave) {
      case Wave::Square: {
        float duty = v.dutyTo >= 0 ? v.duty + (v.dutyTo - v.duty) * progress : v.duty;
        // At most half a cycle, so the two correction windows in PolyBlep cannot overlap at very
        // high pitches.
        float edge = std::min(dt, 0.5f);
        s = phase < duty ? 1.f : -1.f;
        s += PolyBlep(phase, edge);
        s -= PolyBlep(std::fmod(phase + 1.f - duty, 1.f), edge);
        // At duty 0.25 the levels become 1.5 and -0.5, which average to zero over a cycle.
        s -= 2.f * duty - 1.f;  // no DC, whatever the width
        break;
      }
      case Wave::Saw: s = 2.f * phase - 1.f - PolyBlep(phase, std::min(dt, 0.5f)); break;
      case Wave::Triangle: s = 1.f - 4.f * std::fabs(phase - 0.5f); break;
      case Wave::Sine: s = std::sin(2.f * std::numbers::pi_v<float> * phase); break;
      case Wave::Noise: s = held; break;
      case Wave::Metal: s = (lfsr & 1u) ? 1.f : -1.f; break;
    }
    phase += dt;
    if (phase >= 1.f) {
      phase -= std::floor(phase);
      // Noise and metal change only when the phase wraps, so pitch sets their rate: 2205 Hz gives
      // a new value every 10 samples.
      held = rng.Bipolar();
      // 7-bit maximal sequence (period 127): the buzzy, pitched noise of old sound chips.
      uint32_t bit = ((lfsr >> 6) ^ (lfsr >> 5)) & 1u;
      lfsr = ((lfsr << 1) | bit) & 0x7Fu;
    }

    if (v.drive > 0) s = std::tanh(s * (1.f + v.drive)) / driveNorm;
    if (useLowpass) {
      // Sample 0 passes this test, so the filter is set before its first use.
      if (i % kFilterUpdateSamples == 0) {
        float to = v.lowpassTo > 0 ? v.lowpassTo : v.lowpass;
        // The sweep moves by equal ratios: from 3000 to 300 Hz, halfway is about 949 Hz.
        lowpass.Set(v.lowpass * std::pow(to / v.lowpass, progress), v.resonance);
      }
      s = lowpass.Process(s, nullptr);
    }
    if (useHighpass) {
      float high = 0;
      highpass.Process(s, &high);
      s = high;
    }
    // 5 bits give 16 steps per unit of level. Rounding before the envelope lets the steps fade
    // with the note.
    if (crushSteps > 0) s = std::round(s * crushSteps) / crushSteps;

    const float out = s * EnvelopeLevel(v.env, t, gateSeconds) * v.gain * level;
    int64_t index = start + i;
    if (wrap) {
      const int64_t size = static_cast<int64_t>(buffer.size());
      // A voice longer than the loop goes round again and adds onto its own start.
      index %= size;
      if (index < 0) index += size;
    }
    buffer[static_cast<size_t>(index)] += out;
  }
}

}  // namespace soundgen

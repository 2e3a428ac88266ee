// Mixing and finishing of sound effects and music loops.
#include "tools/sound_gen/render.h"

#include <algorithm>
#include <cmath>

namespace soundgen {
namespace {

constexpr float kSilence = 1e-4f;         // linear level treated as silent at the clip's end
constexpr float kEchoFloor = 1e-3f;       // echoes quieter than this are not rendered
constexpr float kMaxEchoTail = 3.f;       // seconds of echo tail at most (effects)
constexpr int kEndFadeSamples = 64;       // ~3 ms fade at the end of an effect, against clicks
constexpr int kLoopEchoLaps = 3;          // passes around a music loop for the echo to settle

int64_t ToSample(double seconds) { return static_cast<int64_t>(std::llround(seconds * kSampleRate)); }

void ScaleToPeak(std::vector<float>& samples, float peak) {
  float top = 0;
  for (float s : samples) top = std::max(top, std::fabs(s));
  if (top <= 0) return;
  const float gain = peak / top;
  for (float& s : samples) s *= gain;
}

void LinearEcho(std::vector<float>& samples, const Echo& echo) {
  if (echo.delay <= 0 || echo.feedback <= 0 || echo.mix <= 0) return;
  const int64_t delay = std::max<int64_t>(1, ToSample(echo.delay));
  const float repeats = std::log(kEchoFloor) / std::log(echo.feedback);
  const float tail = std::min(kMaxEchoTail, repeats * echo.delay);
  samples.resize(samples.size() + static_cast<size_t>(ToSample(tail)), 0.f);
  std::vector<float> wet = samples;
  for (size_t n = static_cast<size_t>(delay); n < wet.size(); ++n) wet[n] += echo.feedback * wet[n - delay];
  for (size_t n = 0; n < samples.size(); ++n) samples[n] += echo.mix * (wet[n] - samples[n]);
}

// The same echo on a loop: the delay line reads from the end of the loop at
// its start, run round a few times so the tail entering the start has settled.
void LoopEcho(std::vector<float>& samples, const Echo& echo) {
  if (echo.delay <= 0 || echo.feedback <= 0 || echo.mix <= 0 || samples.empty()) return;
  const int64_t size = static_cast<int64_t>(samples.size());
  const int64_t delay = std::clamp<int64_t>(ToSample(echo.delay), 1, size - 1);
  std::vector<float> wet = samples;
  for (int lap = 0; lap < kLoopEchoLaps; ++lap)
    for (int64_t n = 0; n < size; ++n) {
      const size_t i = static_cast<size_t>(n);
      wet[i] = samples[i] + echo.feedback * wet[static_cast<size_t>((n - delay + size) % size)];
    }
  for (size_t i = 0; i < samples.size(); ++i) samples[i] += echo.mix * (wet[i] - samples[i]);
}

// Cut to `length` seconds (or where the sound has died away when 0), scale to
// the peak, and fade the last few milliseconds so the clip ends without a click.
void FinishOneShot(std::vector<float>& mix, float peak, float length) {
  if (length > 0) {
    mix.resize(static_cast<size_t>(ToSample(length)), 0.f);
  } else {
    float top = 0;
    for (float s : mix) top = std::max(top, std::fabs(s));
    size_t end = mix.size();
    while (end > 0 && std::fabs(mix[end - 1]) <= kSilence * top) --end;
    mix.resize(end);
  }
  ScaleToPeak(mix, peak);
  const size_t fade = std::min(mix.size(), static_cast<size_t>(kEndFadeSamples));
  for (size_t i = 0; i < fade; ++i) mix[mix.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

}  // namespace

std::vector<float> RenderSfx(const SfxRecipe& recipe) {
  std::vector<float> mix;
  uint64_t voiceSeed = recipe.seed * 1000;
  for (const SfxLayer& layer : recipe.layers) {
    double start = layer.at, gap = layer.every;
    for (int r = 0; r < layer.repeat; ++r, start += gap, gap *= layer.repeatStretch) {
      VoiceParams voice = layer.voice;
      const float shift = std::exp2(layer.repeatShift * static_cast<float>(r) / 12.f);
      if (voice.slideTo > 0) voice.slideTo *= shift;
      MixVoice(voice, voice.freq * shift, layer.dur, ++voiceSeed, std::pow(layer.repeatGain, static_cast<float>(r)),
               mix, ToSample(start), /*wrap=*/false);
    }
  }
  LinearEcho(mix, recipe.echo);
  FinishOneShot(mix, recipe.peak, recipe.length);
  return mix;
}

std::vector<float> RenderMusic(const MusicRecipe& recipe) {
  const double step = recipe.StepSeconds();
  const int64_t totalSteps = recipe.SongSteps();
  std::vector<float> mix(static_cast<size_t>(ToSample(static_cast<double>(totalSteps) * step)), 0.f);
  if (mix.empty()) return mix;
  auto stepStart = [&](int64_t globalStep) {
    double late = (globalStep % 2 == 1) ? recipe.swing * step : 0.0;
    return ToSample(static_cast<double>(globalStep) * step + late);
  };

  uint64_t voiceSeed = recipe.seed * 100000;
  int64_t patternStart = 0;
  for (const SongEntry& entry : recipe.song) {
    for (const SongPart& part : entry.parts) {
      const MusicPattern& pattern = recipe.patterns[static_cast<size_t>(part.pattern)];
      for (const auto& [name, channel] : pattern.channels) {
        const auto& steps = channel.steps;
        for (size_t s = 0; s < steps.size(); ++s) {
          if (steps[s].kind != MusicStep::Kind::Hit) continue;
          size_t held = 1;
          while (s + held < steps.size() && steps[s + held].kind == MusicStep::Kind::Hold) ++held;
          const int64_t start = stepStart(patternStart + static_cast<int64_t>(s));
          const float written = static_cast<float>(held * step);
          if (channel.kit >= 0) {
            for (int inst : steps[s].instruments) {
              const VoiceParams& voice = recipe.instruments[static_cast<size_t>(inst)].voice;
              MixVoice(voice, voice.freq, written * voice.gate, ++voiceSeed, 1.f, mix, start, recipe.loop);
            }
          } else {
            const VoiceParams& voice = recipe.instruments[static_cast<size_t>(channel.instrument)].voice;
            for (int note : steps[s].notes)
              MixVoice(voice, MidiToHz(static_cast<float>(note + part.transpose)), written * voice.gate, ++voiceSeed,
                       1.f, mix, start, recipe.loop);
          }
        }
      }
    }
    patternStart += entry.length;
  }
  if (!recipe.loop) {
    LinearEcho(mix, recipe.echo);
    FinishOneShot(mix, recipe.peak, 0);
    return mix;
  }
  LoopEcho(mix, recipe.echo);
  ScaleToPeak(mix, recipe.peak);
  return mix;
}

}  // namespace soundgen

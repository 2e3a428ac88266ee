// Parser of sound-effect recipes (.sfx).
//
// Format: one statement per line; a word starting with "#" begins a comment.
// Pitches are note names (C4 = middle C, F#5, Bb3) or frequencies in Hz.
// Times are seconds.
//
//   peak 0.8              scale the finished mix so its peak is 0.8 (default 0.8)
//   length 0.6            cut or pad the clip to 0.6 s (default: until silent)
//   seed 7                noise seed (default 1); same seed, same sound
//   echo 0.09 0.35 0.5    echo: delay, feedback 0..0.95, mix (default 0.5)
//   layer <wave> key=value ...
//       one voice. <wave> is square, triangle, saw, sine, noise (white noise,
//       resampled at the pitch) or metal (short 127-step noise, buzzy).
//       Layer keys:
//         at=0.05        start time (default 0)
//         dur=0.1        seconds held before the release (default 0.1)
//         freq=A5        pitch (required; for noise, the resampling rate)
//         repeat=3       sound the layer 3 times ...
//         every=0.08     ... this far apart (default 0.1)
//         rstretch=1.1   each gap 1.1 times the one before (slowing ticks)
//         rgain=0.6      each repeat this much quieter (default 1)
//         rshift=5       each repeat this many semitones higher (default 0)
//       Voice keys (also used by music instruments):
//         gain=0.5            level 0..4 (default 0.5)
//         env=a,d,s,r         attack s, decay s, sustain level 0..1, release s
//                             (also attack= decay= sustain= release= alone)
//         duty=0.25           square pulse width (0.05..0.95, default 0.5)
//         dutyto=0.5          pulse width reached at the end
//         to=C6 slide=0.2     slide the pitch to C6 over 0.2 s (default: whole voice)
//         drop=12,0.03        start 12 semitones high, falling back with a
//                             0.03 s time constant (kicks, springs)
//         arp=0,4,7,12        step through these semitone offsets ...
//         arprate=0.05        ... this many seconds each (default 0.05)
//         arploop=0           stop on the last offset instead of cycling
//         vib=0.3,6           vibrato depth in semitones, rate in Hz
//         vibdelay=0.2        seconds before the vibrato fades in
//         lp=3000 lpto=300    low-pass cutoff in Hz, swept to lpto by the end
//         res=0.5             low-pass resonance 0..0.95
//         hp=200              high-pass cutoff in Hz
//         drive=2             soft clipping 0..10 (grit)
//         crush=5             amplitude reduced to 5 bits (crunch)
//
// Any mistake is a RecipeError naming the file and line.
#include "tools/sound_gen/sfx_recipe.h"

namespace soundgen {
namespace {

void ParseLayer(const RecipeLine& line, const TextPlace& at, SfxRecipe& recipe) {
  if (line.words.size() < 2) at.Fail("layer needs a wave: square, triangle, saw, sine, noise or metal");
  SfxLayer layer;
  if (!TryParseWave(line.words[1], &layer.voice.wave)) at.Fail("unknown wave \"" + line.words[1] + "\"");
  for (size_t i = 2; i < line.words.size(); ++i) {
    std::string key, value;
    SplitKeyValue(line.words[i], at, &key, &value);
    if (key == "at") layer.at = ParseNumber(value, at, 0, 60);
    else if (key == "dur") layer.dur = ParseNumber(value, at, 0, 60);
    else if (key == "repeat") layer.repeat = ParseInt(value, at, 1, 64);
    else if (key == "every") layer.every = ParseNumber(value, at, 0.001f, 10);
    else if (key == "rstretch") layer.repeatStretch = ParseNumber(value, at, 0.25f, 4);
    else if (key == "rgain") layer.repeatGain = ParseNumber(value, at, 0, 2);
    else if (key == "rshift") layer.repeatShift = ParseNumber(value, at, -48, 48);
    else if (key == "gate") at.Fail("gate is a music key; a layer's note length is dur");
    else if (!ApplyVoiceKey(layer.voice, key, value, at)) at.Fail("unknown layer key \"" + key + "\"");
  }
  if (layer.voice.freq <= 0) at.Fail("layer needs freq=");
  recipe.layers.push_back(std::move(layer));
}

}  // namespace

SfxRecipe ParseSfx(std::string_view text, const std::string& file) {
  SfxRecipe recipe;
  for (const RecipeLine& line : SplitRecipe(text)) {
    const TextPlace at{file, line.number};
    const std::string& word = line.words[0];
    auto expectWords = [&](size_t lo, size_t hi) {
      if (line.words.size() < lo || line.words.size() > hi) at.Fail("wrong number of values for \"" + word + "\"");
    };
    if (word == "layer") ParseLayer(line, at, recipe);
    else if (word == "peak") {
      expectWords(2, 2);
      recipe.peak = ParseNumber(line.words[1], at, 0.01f, 0.99f);
    } else if (word == "length") {
      expectWords(2, 2);
      recipe.length = ParseNumber(line.words[1], at, 0.01f, 60);
    } else if (word == "seed") {
      expectWords(2, 2);
      recipe.seed = static_cast<uint64_t>(ParseInt(line.words[1], at, 0, 1 << 30));
    } else if (word == "echo") {
      expectWords(3, 4);
      recipe.echo.delay = ParseNumber(line.words[1], at, 0.005f, 2);
      recipe.echo.feedback = ParseNumber(line.words[2], at, 0, 0.95f);
      if (line.words.size() == 4) recipe.echo.mix = ParseNumber(line.words[3], at, 0, 1);
    } else {
      at.Fail("unknown statement \"" + word + "\"");
    }
  }
  if (recipe.layers.empty()) throw RecipeError(file, 1, "a sound needs at least one layer");
  return recipe;
}

}  // namespace soundgen

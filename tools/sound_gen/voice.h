// One synthesised voice: an oscillator (square, triangle, saw, sine, noise or
// short-cycle "metal" noise) shaped by an ADSR envelope, with pitch moves
// (slide, pitch drop, arpeggio, vibrato), filters and a little grit (drive,
// bit crush). Sound-effect layers and music instruments are both voices; the
// recipe keys that set a voice are read by ApplyVoiceKey.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/sound_gen/recipe_text.h"

namespace soundgen {

/// Sample rate of every generated clip, Hz (mono, 16-bit).
inline constexpr int kSampleRate = 22050;

enum class Wave { Square, Triangle, Saw, Sine, Noise, Metal };

/// Reads a wave name; false when `word` names none.
bool TryParseWave(const std::string& word, Wave* wave);

struct Envelope {
  float attack = 0.005f;   ///< seconds from silence to full level
  float decay = 0.08f;     ///< seconds from full level to the sustain level
  float sustain = 0.7f;    ///< level held while the note is down, 0..1
  float release = 0.06f;   ///< seconds from the level at note end to silence
};

struct VoiceParams {
  Wave wave = Wave::Square;
  float gain = 0.5f;              ///< linear, 0..1
  float duty = 0.5f;              ///< square pulse width, 0.05..0.95
  float dutyTo = -1;              ///< pulse width reached at the voice end; < 0: fixed
  Envelope env;
  float freq = 0;                 ///< Hz; base pitch of sfx layers and drum sounds (0: from the note)
  float slideTo = 0;              ///< Hz reached by the end of the slide; 0: no slide
  float slideTime = -1;           ///< seconds of the slide; < 0: the whole voice
  float pitchDrop = 0;            ///< semitones above the pitch at the start, decaying away
  float pitchDropTime = 0.03f;    ///< seconds for the drop to fall to 1/e
  std::vector<float> arp;         ///< semitone offsets stepped through in turn
  float arpRate = 0.05f;          ///< seconds per arpeggio step
  bool arpLoop = true;            ///< false: stop on the last offset
  float vibDepth = 0;             ///< semitones
  float vibRate = 6;              ///< Hz
  float vibDelay = 0;             ///< seconds before the vibrato fades in
  float lowpass = 0;              ///< cutoff in Hz at the start; 0: no low-pass
  float lowpassTo = 0;            ///< cutoff at the voice end; 0: same as `lowpass`
  float resonance = 0;            ///< low-pass resonance, 0..0.95
  float highpass = 0;             ///< cutoff in Hz; 0: none
  float drive = 0;                ///< soft clipping amount, 0..10
  int crushBits = 0;              ///< 0: off, else 2..12 bits of amplitude
  float gate = 0.9f;              ///< music: fraction of the written note length that is held
};

/// Applies one recipe key to a voice; false when the key is not a voice key.
/// Fails through `at` on a bad value.
bool ApplyVoiceKey(VoiceParams& voice, const std::string& key, const std::string& value, const TextPlace& at);

/// Seconds a voice sounds for a note held `gateSeconds` (the release rings on).
float VoiceSeconds(const VoiceParams& voice, float gateSeconds);

/// Adds one voice to `buffer`, starting at sample `start`, with base pitch
/// `baseHz` and the note held for `gateSeconds`. With `wrap` the samples past
/// the end of the buffer continue at its start (music loops); otherwise the
/// buffer grows. `seed` makes the noise of this voice repeatable.
void MixVoice(const VoiceParams& voice, float baseHz, float gateSeconds, uint64_t seed, float level,
              std::vector<float>& buffer, int64_t start, bool wrap);

}  // namespace soundgen

// A music recipe (.music): instruments (voices), drum kits, patterns of steps
// per channel, and a song order that loops back to its start without a seam.
// The text format is described at the top of music_parser.cpp.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/sound_gen/sfx_recipe.h"
#include "tools/sound_gen/voice.h"

namespace soundgen {

/// One step of one channel.
struct MusicStep {
  enum class Kind { Rest, Hold, Hit } kind = Kind::Rest;
  std::vector<int> notes;        ///< Hit on a melodic channel: MIDI numbers
  std::vector<int> instruments;  ///< Hit on a kit channel: instrument indices
};

struct MusicChannel {
  int instrument = -1;  ///< melodic channel: its instrument
  int kit = -1;         ///< drum channel: its kit
  std::vector<MusicStep> steps;
};

struct MusicPattern {
  std::string name;
  int line = 0;
  std::map<std::string, MusicChannel> channels;  ///< by channel name
  int length = 0;                                ///< steps
};

struct MusicInstrument {
  std::string name;
  VoiceParams voice;
};

struct MusicKit {
  std::string name;
  std::map<std::string, int> sounds;  ///< key -> instrument index
};

struct SongPart {
  int pattern = 0;    ///< index into patterns
  int transpose = 0;  ///< semitones for the melodic channels
};

/// One slot of the song order: patterns of equal length played together.
struct SongEntry {
  std::vector<SongPart> parts;
  int length = 0;  ///< steps
};

struct MusicRecipe {
  float tempo = 120;       ///< beats per minute
  int stepsPerBeat = 4;
  float swing = 0;         ///< fraction of a step that every second step is late, 0..0.5
  float peak = 0.7f;
  bool loop = true;        ///< false: a jingle that plays once and rings out
  Echo echo;
  uint64_t seed = 1;
  std::vector<MusicInstrument> instruments;
  std::vector<MusicKit> kits;
  std::vector<MusicPattern> patterns;
  std::vector<SongEntry> song;  ///< played in turn, then from the start again

  float StepSeconds() const { return 60.f / tempo / static_cast<float>(stepsPerBeat); }
  int SongSteps() const;
};

/// Parses .music text; `file` names the recipe in errors (RecipeError).
MusicRecipe ParseMusic(std::string_view text, const std::string& file);

}  // namespace soundgen

// The sound generator: recipe mistakes named by file and line, repeatable
// rendering, music that loops without a seam, and the game's generated clips
// (one for every id of the sound object, of a sensible length and level).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/sound_gen/generate.h"
#include "tools/sound_gen/music_recipe.h"
#include "tools/sound_gen/recipe_text.h"
#include "tools/sound_gen/render.h"
#include "tools/sound_gen/sfx_recipe.h"
#include "tools/sound_gen/wav.h"

namespace {

using soundgen::RecipeError;

struct BadRecipe {
  const char* name;
  const char* text;
  int line;
  const char* message;  // part of the error text
};

void PrintTo(const BadRecipe& c, std::ostream* os) { *os << c.name; }

class SoundGenBadRecipe : public ::testing::TestWithParam<BadRecipe> {};

TEST_P(SoundGenBadRecipe, NamesFileAndLine) {
  const BadRecipe& c = GetParam();
  const std::string file = c.name;
  try {
    if (file.ends_with(".sfx")) soundgen::ParseSfx(c.text, file);
    else soundgen::ParseMusic(c.text, file);
    FAIL() << "no error";
  } catch (const RecipeError& e) {
    EXPECT_EQ(e.file(), file);
    EXPECT_EQ(e.line(), c.line) << e.what();
    const std::string what = e.what();
    EXPECT_TRUE(what.starts_with(file + ":" + std::to_string(c.line) + ": ")) << what;
    EXPECT_NE(what.find(c.message), std::string::npos) << what;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SoundGenBadRecipe,
    ::testing::Values(
        BadRecipe{"bad_number.sfx", "peak 0.8\n\nlayer square freq=C5 dur=long\n", 3, "expected a number"},
        BadRecipe{"unknown_wave.sfx", "layer organ freq=C5\n", 1, "unknown wave"},
        BadRecipe{"unknown_key.sfx", "# a comment\nlayer sine freq=C5 wobble=2\n", 2, "unknown layer key"},
        BadRecipe{"no_freq.sfx", "layer noise dur=0.1\n", 1, "needs freq"},
        BadRecipe{"out_of_range.sfx", "peak 1.5\nlayer sine freq=A4\n", 1, "outside"},
        BadRecipe{"bad_env.sfx", "layer sine freq=A4 env=0.1,0.2\n", 1, "attack,decay,sustain,release"},
        BadRecipe{"no_layer.sfx", "peak 0.5\n", 1, "at least one layer"},
        BadRecipe{"statement.sfx", "layer sine freq=A4\nreverb 3\n", 2, "unknown statement"},
        BadRecipe{"short_channel.music",
                  "tempo 120\ninstrument lead square\ninstrument bass triangle\n"
                  "pattern a\nlead: C5 D5 E5 F5\nbass: C3 - -\nend\nsong a\n",
                  6, "\"bass\" of pattern \"a\" has 3 steps"},
        BadRecipe{"hold_nothing.music", "instrument lead square\npattern a\nlead: - C5\nend\nsong a\n", 3,
                  "holds nothing"},
        BadRecipe{"bad_note.music", "instrument lead square\npattern a\nlead: C5 H5\nend\nsong a\n", 3,
                  "not a note"},
        BadRecipe{"bad_chord.music", "instrument lead square\npattern a\nlead: C4:maj9\nend\nsong a\n", 3,
                  "unknown chord"},
        BadRecipe{"bad_kit_key.music", "instrument kick sine freq=60\nkit drums k=kick\npattern a\ndrums: k x\nend\n",
                  4, "no sound \"x\""},
        BadRecipe{"kit_no_pitch.music", "instrument kick sine\nkit drums k=kick\n", 2, "needs freq"},
        BadRecipe{"unknown_channel.music", "instrument lead square\npattern a\npiano: C4\nend\n", 3,
                  "not an instrument or a kit"},
        BadRecipe{"no_end.music", "instrument lead square\n\npattern a\nlead: C4\n", 3, "has no end"},
        BadRecipe{"unknown_pattern.music", "instrument lead square\npattern a\nlead: C4\nend\nsong a b\n", 5,
                  "unknown pattern \"b\""},
        BadRecipe{"layer_lengths.music",
                  "instrument lead square\npattern a\nlead: C4 D4\nend\npattern b\nlead: C4\nend\nsong a&b\n", 8,
                  "differ in length"},
        BadRecipe{"no_song.music", "instrument lead square\npattern a\nlead: C4\nend\n", 4, "needs a song"}));

TEST(SoundGen, MissingRecipeFileIsNamed) {
  try {
    soundgen::RenderRecipeFile("/nonexistent/recipe.sfx");
    FAIL() << "no error";
  } catch (const RecipeError& e) {
    EXPECT_EQ(e.file(), "/nonexistent/recipe.sfx");
  }
}

TEST(SoundGen, NotesSharpsAndCommentsAreTellApart) {
  int midi = 0;
  ASSERT_TRUE(soundgen::TryParseNote("A4", &midi));
  EXPECT_EQ(midi, 69);
  ASSERT_TRUE(soundgen::TryParseNote("F#3", &midi));
  EXPECT_EQ(midi, 54);
  ASSERT_TRUE(soundgen::TryParseNote("Bb5", &midi));
  EXPECT_EQ(midi, 82);
  EXPECT_FLOAT_EQ(soundgen::MidiToHz(69), 440.f);
  // "#" inside a word is a sharp; at the start of a word it begins a comment.
  auto lines = soundgen::SplitRecipe("layer square freq=F#4 # F sharp\n# whole line\n");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].words.back(), "freq=F#4");
}

// Noise is seeded per recipe: the same text gives the same samples, another
// seed other samples; the mix is scaled to the recipe's peak.
TEST(SoundGen, RenderingRepeatsAndMeetsThePeak) {
  const std::string text = "seed 4\npeak 0.6\nlayer noise freq=12000 dur=0.1\nlayer square freq=A4 dur=0.1\n";
  const auto a = soundgen::RenderSfx(soundgen::ParseSfx(text, "a.sfx"));
  const auto b = soundgen::RenderSfx(soundgen::ParseSfx(text, "a.sfx"));
  EXPECT_EQ(a, b);
  const auto other = soundgen::RenderSfx(soundgen::ParseSfx("seed 5" + text.substr(6), "a.sfx"));
  EXPECT_NE(a, other);
  float peak = 0;
  for (float s : a) peak = std::max(peak, std::fabs(s));
  EXPECT_NEAR(peak, 0.6f, 1e-4f);
}

// A loop is exactly its steps long, and a note ringing past the end is heard
// at the start; a jingle (loop off) instead runs on past its last step.
TEST(SoundGen, MusicLoopWrapsItsTailToTheStart) {
  const std::string body =
      "tempo 120\n"
      "instrument long triangle env=0.001,0.1,0.8,0.5 gate=1\n"
      "pattern a\nlong: . . . . . . . C5\nend\nsong a a\n";
  const auto loop = soundgen::RenderMusic(soundgen::ParseMusic(body, "loop.music"));
  const size_t expected = static_cast<size_t>(std::llround(16 * 0.125 * soundgen::kSampleRate));
  ASSERT_EQ(loop.size(), expected);
  float headPeak = 0;
  for (size_t i = 0; i < 200; ++i) headPeak = std::max(headPeak, std::fabs(loop[i]));
  EXPECT_GT(headPeak, 0.05f);

  const auto once = soundgen::RenderMusic(soundgen::ParseMusic("loop off\n" + body, "once.music"));
  EXPECT_GT(once.size(), expected);
  for (size_t i = 0; i < 200; ++i) ASSERT_EQ(once[i], 0.f);
}

// Every clip the sound object names was generated by the build: music at
// least 30 s and joining its end to its start without a jump, effects short;
// all of them audible and none clipped.
TEST(SoundGen, EveryClipOfTheSoundObjectIsGeneratedAndSensible) {
  std::ifstream in(std::string(TEST_DATA_DIR) + "/Prefabs/Sound/GameSound.json");
  ASSERT_TRUE(in);
  const nlohmann::json prefab = nlohmann::json::parse(in);
  const auto& sounds = prefab.at("components").at(0).at("sounds");
  ASSERT_EQ(sounds.size(), 50u);
  for (const auto& entry : sounds) {
    const std::string clip = entry.at("audio").at("clip").get<std::string>();
    const bool music = entry.at("isMusic").get<bool>();
    SCOPED_TRACE(clip);
    soundgen::WavData wav;
    std::string error;
    ASSERT_TRUE(soundgen::ReadWav(std::string(TEST_DATA_DIR) + "/" + clip, &wav, &error)) << error;
    EXPECT_EQ(wav.sampleRate, soundgen::kSampleRate);
    EXPECT_EQ(wav.channels, 1);
    if (music) {
      EXPECT_GE(wav.seconds(), 30.0);
      EXPECT_LE(wav.seconds(), 120.0);
      EXPECT_LT(std::fabs(wav.samples.back() - wav.samples.front()), 0.1f);
    } else {
      EXPECT_GE(wav.seconds(), 0.02);
      EXPECT_LE(wav.seconds(), 8.0);
    }
    float peak = 0;
    for (float s : wav.samples) peak = std::max(peak, std::fabs(s));
    EXPECT_GE(peak, 0.3f);
    EXPECT_LT(peak, 0.99f);
  }
}

}  // namespace

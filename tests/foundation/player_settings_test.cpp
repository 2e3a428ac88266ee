// The player's settings read back from the store: a value out of range, of
// the wrong kind or naming a key that does not exist is logged and replaced
// by its default, and a good one is kept.
#include <gtest/gtest.h>

#include <SDL2/SDL_scancode.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "foundation/player_settings.h"
#include "foundation/pref_keys.h"
#include "tests/foundation/foundation_test_engine.h"
#include "engine/core/log.h"

namespace {

using foundation_test::EngineFixture;

/// Error lines logged while it lives.
struct ErrorLines {
  // The sink takes the place of the previous one: error lines are collected and other levels are
  // dropped. It captures this, so the object must stay where it is until the destructor puts the
  // old sink back.
  ErrorLines() {
    previous = eng::SetLogSink([this](eng::LogLevel level, std::string_view line) {
      if (level == eng::LogLevel::Error) lines.emplace_back(line);
    });
  }
  ~ErrorLines() { eng::SetLogSink(previous); }
  std::vector<std::string> lines;
  eng::LogSink previous;
};

class PlayerSettings : public EngineFixture {};

TEST_F(PlayerSettings, AStoredVolumeOutOfRangeOrOfTheWrongKindIsReplacedByTheDefault) {
  // Each case stores one value; expected is the volume read back, and errors is the number of
  // error lines over both reads together. A whole 0 is a valid volume despite being stored as an
  // integer, so it gives 0 and no error.
  struct Case {
    const char* what;
    void (*store)(eng::Prefs&);
    float expected;
    int errors;
  } cases[] = {
      {"a volume of 7", [](eng::Prefs& p) { p.SetFloat(pref_keys::kMusicVolume, 7); }, 1, 1},
      {"a negative volume", [](eng::Prefs& p) { p.SetFloat(pref_keys::kMusicVolume, -0.5f); }, 1, 1},
      {"a text", [](eng::Prefs& p) { p.SetString(pref_keys::kMusicVolume, "loud"); }, 1, 1},
      {"a whole 0", [](eng::Prefs& p) { p.SetInt(pref_keys::kMusicVolume, 0); }, 0, 0},
      {"a good one", [](eng::Prefs& p) { p.SetFloat(pref_keys::kMusicVolume, 0.4f); }, 0.4f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears what the previous case stored, including a default written over a bad value.
    engine->prefs().DeleteKey(pref_keys::kMusicVolume);
    c.store(engine->prefs());
    // Starts after the store call, so only lines logged by the reads are counted.
    ErrorLines errors;
    EXPECT_FLOAT_EQ(player_settings::MusicVolume(), c.expected);
    EXPECT_FLOAT_EQ(player_settings::MusicVolume(), c.expected);  // replaced once, then read as stored
    EXPECT_EQ(static_cast<int>(errors.lines.size()), c.errors);
  }
}

TEST_F(PlayerSettings, StoredKeysThatDoNotExistFallBackToTheShippedOnes) {
  eng::Prefs& prefs = engine->prefs();
  prefs.SetString(pref_keys::KeyBinding("jump"), "NoSuchKey");
  prefs.SetString(pref_keys::KeyBinding("fire"), "Escape");  // the system's own key
  prefs.SetString(pref_keys::KeyBinding("left"), "A");
  ErrorLines errors;
  eng::KeyBindings bindings;
  player_settings::LoadBindings(bindings);
  // One line each for "jump" and "fire"; the valid "left" adds none.
  EXPECT_EQ(errors.lines.size(), 2u);
  // Up belongs to "jump" and B to "fire". A refused entry must leave the same scancodes as freshly
  // made bindings have.
  EXPECT_EQ(bindings.ScancodesOf(eng::Key::Up), eng::KeyBindings().ScancodesOf(eng::Key::Up));
  EXPECT_EQ(bindings.ScancodesOf(eng::Key::B), eng::KeyBindings().ScancodesOf(eng::Key::B));
  // A loaded key comes first in the list, so only the front is checked.
  EXPECT_EQ(bindings.ScancodesOf(eng::Key::Left).front(), SDL_SCANCODE_A);
  // The refused entry is also deleted from the store, so a later load does not meet it again.
  EXPECT_FALSE(prefs.HasKey(pref_keys::KeyBinding("jump")));
}

TEST_F(PlayerSettings, ARemappedKeyIsStoredAndComesBackInTheNextRun) {
  eng::KeyBindings bindings;
  ASSERT_TRUE(bindings.BindScancode(eng::Key::Up, SDL_SCANCODE_W));
  player_settings::SaveBindings(bindings);
  // Fresh bindings start from the defaults, so W can only have come from the store.
  eng::KeyBindings next;
  player_settings::LoadBindings(next);
  EXPECT_EQ(next.ScancodesOf(eng::Key::Up).front(), SDL_SCANCODE_W);
  // Reset has to restore the object passed in and also forget the stored remapping; the third
  // bindings check the latter, since they would load W if it were still stored.
  player_settings::ResetBindings(next);
  EXPECT_TRUE(next.IsDefault());
  eng::KeyBindings third;
  player_settings::LoadBindings(third);
  EXPECT_TRUE(third.IsDefault());
}

}  // namespace

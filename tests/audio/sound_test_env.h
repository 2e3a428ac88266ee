// Set-up shared by the sound tests: a headless engine on the real data
// folder (null audio backend, which records every play), the sound types
// registered, the SoundManager statics reset, and the log captured.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/game_sound_prefab.h"
#include "audio/register_types.h"
#include "audio/sound_manager.h"
#include "engine/audio/null_audio.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/template_loader.h"
#include "progress/protected/anti_cheat_pref.h"
#include "tests/engine/core/test_engine.h"

namespace sound_test {

inline constexpr const char* kSoundTemplate = "Prefabs/Sound/GameSound";

class SoundTest : public ::testing::Test {
 protected:
  SoundTest() {
    previousSink_ = eng::SetLogSink([this](eng::LogLevel level, std::string_view line) {
      if (level == eng::LogLevel::Error) errors.emplace_back(line);
    });
    RegisterAudioGameTypes(engine.types());
  }
  ~SoundTest() override {
    eng::SetLogSink(std::move(previousSink_));
  }

  /// The game's sound object from its template, started.
  GameSoundPrefab* LoadSoundObject() {
    eng::GameObject* object = engine.templates().Instantiate(engine.activeScene(), kSoundTemplate, nullptr);
    engine.Step();
    return object->GetBehaviour<GameSoundPrefab>();
  }

  eng::NullAudio& audio() { return dynamic_cast<eng::NullAudio&>(engine.audio()); }

  /// How many times the clip of `sound` was started.
  int PlaysOf(const GameSoundPrefab& object, ESound sound) {
    auto it = object.audioMap.find(sound);
    if (it == object.audioMap.end()) return 0;
    int n = 0;
    for (const auto& play : audio().plays())
      if (play.clip == it->second.audio.clip) ++n;
    return n;
  }

  /// Runs frames for `seconds` of game time.
  void RunFor(double seconds) {
    const double until = engine.clock().time() + seconds;
    while (engine.clock().time() < until - 1e-9) engine.Step();
  }

  eng::Engine engine{eng::test::HeadlessConfig(TEST_DATA_DIR)};
  std::vector<std::string> errors;

 private:
  eng::LogSink previousSink_;
};

}  // namespace sound_test

// The game's sound requests by name reach the SoundManager: effects by their
// id's name, level music by "MUSIC_" and its number, and the music stop.
#include <gtest/gtest.h>

#include "app/game_app.h"
#include "game/game_audio.h"
#include "tests/audio/sound_test_env.h"

namespace {

using sound_test::SoundTest;

TEST(GameAudioRouting, NamesMapToTheirSoundIds) {
  struct Case {
    const char* name;
    std::optional<ESound> id;
  } cases[] = {
      {"JUMP", ESound::JUMP},          {"COIN", ESound::COIN},          {"PLAYER_FOOT_RIGHT", ESound::PLAYER_FOOT_RIGHT},
      {"MUSIC_28", ESound::MUSIC_GAME_1}, {"MUSIC_GAME_4", ESound::MUSIC_GAME_4}, {"MUSIC_51", std::nullopt},
      {"MUSIC_", std::nullopt},        {"MUSIC_2x", std::nullopt},      {"NON", std::nullopt},
      {"jump", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(app::SoundFromName(c.name), c.id) << c.name;
}

TEST_F(SoundTest, GameSoundsAndMusicPlayThroughTheSoundManager) {
  GameSoundPrefab* sound = LoadSoundObject();
  ASSERT_NE(sound, nullptr);
  app::RouteGameAudio();
  PlayGameSound("JUMP");
  EXPECT_EQ(PlaysOf(*sound, ESound::JUMP), 1);
  PlayGameMusic("MUSIC_29");
  EXPECT_TRUE(SoundManager::IsPlayingMusic(ESound::MUSIC_GAME_2));
  EXPECT_TRUE(SoundManager::IsPlaySound(ESound::MUSIC_GAME_2));
  StopGameMusic();
  EXPECT_FALSE(SoundManager::IsPlaySound(ESound::MUSIC_GAME_2));
  SetGameAudioSink({});
}

}  // namespace

// SoundManager and the sound object through the null audio backend: the
// game's template, plays by id and the sound switch, music changes at once
// and smoothly, the music switch and its preference, and volume fades.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/object_ref.h"
#include "engine/core/type_info.h"
#include "foundation/pref_keys.h"
#include "tests/audio/sound_test_env.h"

namespace {

using sound_test::SoundTest;

constexpr ESound kMusicIds[] = {ESound::MUSIC_HOME,   ESound::MUSIC_GAME,   ESound::MUSIC_GAME_1,
                                ESound::MUSIC_GAME_2, ESound::MUSIC_GAME_3, ESound::MUSIC_GAME_4};

TEST_F(SoundTest, TemplateGivesEveryIdAClipAndSurvivesSceneChanges) {
  GameSoundPrefab* sound = LoadSoundObject();
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(sound->gameObject().name(), SoundManager::kSoundObjectName);
  EXPECT_EQ(sound->gameObject().tag(), SoundManager::kSoundObjectTag);
  EXPECT_EQ(sound->gameObject().scene(), &engine.persistentScene());

  // Every id but NON ("no sound") has an entry; only the six tunes are music, and they loop.
  ASSERT_EQ(sound->audioMap.size(), static_cast<size_t>(kESoundCount - 1));
  EXPECT_FALSE(sound->audioMap.contains(ESound::NON));
  const std::set<ESound> music(std::begin(kMusicIds), std::end(kMusicIds));
  for (const auto& [id, entry] : sound->audioMap) {
    EXPECT_EQ(entry.isMusic, music.contains(id)) << ESoundName(id);
    EXPECT_EQ(entry.audio.loop, entry.isMusic) << ESoundName(id);
    EXPECT_GT(entry.audio.volume, 0.f) << ESoundName(id);
  }

  // The null backend reports clips whose file is missing; there must be none.
  for (const auto& [id, entry] : sound->audioMap) sound->PlaySound(id);
  EXPECT_TRUE(errors.empty()) << errors.front();

  engine.ResetScene("NextScene");
  engine.Step();
  EXPECT_EQ(engine.FindWithTag(SoundManager::kSoundObjectTag), &sound->gameObject());
}

// A misspelt key would silently lose a setting (an "isMusc" tune that is never
// stopped), so entries accept only their own keys and real ids.
TEST_F(SoundTest, TemplateEntriesRejectUnknownKeysAndIds) {
  GameSoundPrefab prefab;
  const eng::FieldInfo* field = GameSoundPrefab::StaticType().FindField("sounds");
  ASSERT_NE(field, nullptr);
  eng::ObjectRefResolver refs;
  auto set = [&](const char* text) { field->set(prefab, nlohmann::json::parse(text), refs); };
  EXPECT_THROW(set(R"([{"sound": 5, "isMusc": true}])"), std::runtime_error);
  EXPECT_THROW(set(R"([{"sound": 51}])"), std::runtime_error);
  EXPECT_THROW(set(R"([{"audio": {"clip": "a.wav"}}])"), std::runtime_error);
  set(R"([{"sound": 28, "audio": {"clip": "sound/gen/music_grass.wav", "volume": 0.5, "loop": true},
           "isMusic": true}])");
  ASSERT_EQ(prefab.sounds.size(), 1u);
  EXPECT_EQ(prefab.sounds[0].sound, ESound::MUSIC_GAME_1);
  EXPECT_EQ(prefab.sounds[0].audio.volume, 0.5f);
  EXPECT_TRUE(prefab.sounds[0].audio.loop);
  EXPECT_TRUE(prefab.sounds[0].isMusic);
}

TEST_F(SoundTest, PlaySoundFollowsTheSwitchAndIgnoresMissingIds) {
  GameSoundPrefab* sound = LoadSoundObject();
  SoundManager::PlaySound(ESound::COIN);
  EXPECT_EQ(PlaysOf(*sound, ESound::COIN), 1);
  EXPECT_EQ(SoundManager::gameMusic.get(), sound);

  SoundManager::SetOnSound(false);
  SoundManager::PlaySound(ESound::COIN);
  EXPECT_EQ(PlaysOf(*sound, ESound::COIN), 1);
  EXPECT_EQ(AntiCheatPref::GetInt(pref_keys::kOnSound, 1), 0);

  SoundManager::SetOnSound(true);
  const size_t before = audio().plays().size();
  SoundManager::PlaySound(ESound::NON);
  SoundManager::PlaySound(static_cast<ESound>(99));
  EXPECT_EQ(audio().plays().size(), before);
  EXPECT_FALSE(SoundManager::IsPlaySound(ESound::NON));
}

TEST_F(SoundTest, WithoutASoundObjectEveryCallDoesNothing) {
  SoundManager::PlaySound(ESound::JUMP);
  SoundManager::PlayMusic(ESound::MUSIC_GAME_2);
  SoundManager::StopMusic();
  EXPECT_TRUE(audio().plays().empty());
  EXPECT_EQ(SoundManager::currentMusicPlaying, ESound::NON);
  EXPECT_FALSE(SoundManager::IsPlaySound(ESound::JUMP));
}

TEST_F(SoundTest, PlayMusicOfTheCurrentMusicDoesNotRestartIt) {
  GameSoundPrefab* sound = LoadSoundObject();
  SoundManager::PlayMusic(ESound::MUSIC_GAME_2);
  SoundManager::PlayMusic(ESound::MUSIC_GAME_2);
  SoundManager::PlayMusic(ESound::MUSIC_GAME_2, true);
  EXPECT_EQ(PlaysOf(*sound, ESound::MUSIC_GAME_2), 1);
  EXPECT_TRUE(SoundManager::IsPlayingMusic(ESound::MUSIC_GAME_2));
  EXPECT_TRUE(SoundManager::IsPlaySound(ESound::MUSIC_GAME_2));

  // Without a smooth change the old tune stops at once.
  SoundManager::PlayMusic(ESound::MUSIC_GAME_3);
  EXPECT_FALSE(SoundManager::IsPlaySound(ESound::MUSIC_GAME_2));
  EXPECT_TRUE(SoundManager::IsPlaySound(ESound::MUSIC_GAME_3));
  EXPECT_EQ(SoundManager::currentMusicPlaying, ESound::MUSIC_GAME_3);

  SoundManager::StopMusic();
  EXPECT_FALSE(SoundManager::IsPlaySound(ESound::MUSIC_GAME_3));
  EXPECT_EQ(SoundManager::currentMusicPlaying, ESound::NON);
  EXPECT_FALSE(SoundManager::IsPlayingMusic(ESound::MUSIC_GAME_3));
}

TEST_F(SoundTest, WithMusicOffPlayMusicDoesNothingAndKeepsTheCurrentId) {
  GameSoundPrefab* sound = LoadSoundObject();
  SoundManager::PlayMusic(ESound::MUSIC_GAME_2);
  SoundManager::onMusic = false;  // as InitSound leaves it when stored off
  SoundManager::PlayMusic(ESound::MUSIC_GAME_4);
  EXPECT_EQ(PlaysOf(*sound, ESound::MUSIC_GAME_4), 0);
  EXPECT_EQ(SoundManager::currentMusicPlaying, ESound::MUSIC_GAME_2);
  EXPECT_FALSE(SoundManager::IsPlayingMusic(ESound::MUSIC_GAME_2));
}

TEST_F(SoundTest, TheMusicSwitchStopsAndStartsTheMainThemeAndIsStored) {
  GameSoundPrefab* sound = LoadSoundObject();
  SoundManager::PlayMusic(ESound::MUSIC_GAME_3);

  SoundManager::SetOnMusic(false);
  EXPECT_FALSE(SoundManager::IsPlaySound(ESound::MUSIC_GAME_3));
  EXPECT_EQ(SoundManager::currentMusicPlaying, ESound::NON);
  EXPECT_EQ(AntiCheatPref::GetInt(pref_keys::kOnMusic, 1), 0);

  SoundManager::SetOnMusic(true);
  EXPECT_EQ(SoundManager::currentMusicPlaying, ESound::MUSIC_GAME_1);
  EXPECT_EQ(PlaysOf(*sound, ESound::MUSIC_GAME_1), 1);
  EXPECT_TRUE(SoundManager::IsPlaySound(ESound::MUSIC_GAME_1));
  EXPECT_EQ(AntiCheatPref::GetInt(pref_keys::kOnMusic, 0), 1);

  // The next start-up reads both switches back.
  SoundManager::SetOnSound(false);
  SoundManager::ResetForTests();
  SoundManager::InitSound();
  EXPECT_FALSE(SoundManager::IsOnSound());
  EXPECT_TRUE(SoundManager::IsOnMusic());
}

TEST_F(SoundTest, StopMusicFindsTheSoundObjectByName) {
  GameSoundPrefab* sound = LoadSoundObject();
  sound->PlaySound(ESound::MUSIC_HOME);
  SoundManager::currentMusicPlaying = ESound::MUSIC_HOME;
  ASSERT_FALSE(SoundManager::gameMusic);
  SoundManager::StopMusic();
  EXPECT_EQ(SoundManager::gameMusic.get(), sound);
  EXPECT_FALSE(sound->IsPlaySound(ESound::MUSIC_HOME));
  EXPECT_EQ(SoundManager::currentMusicPlaying, ESound::NON);
}

// The old tune fades over 2 s, stops 3 s after the change began, and the
// new one starts 1 s later at full volume; the new id is current at once.
TEST_F(SoundTest, SmoothChangeFadesStopsThenStartsTheNewTune) {
  GameSoundPrefab* sound = LoadSoundObject();
  SoundManager::PlayMusic(ESound::MUSIC_GAME_1);
  SoundManager::PlayMusic(ESound::MUSIC_GAME_2, true);
  EXPECT_EQ(SoundManager::currentMusicPlaying, ESound::MUSIC_GAME_2);

  RunFor(2.1);
  EXPECT_EQ(sound->VolumeLevel(ESound::MUSIC_GAME_1), 0.f);
  EXPECT_TRUE(sound->IsPlaySound(ESound::MUSIC_GAME_1));
  RunFor(1.0);
  EXPECT_FALSE(sound->IsPlaySound(ESound::MUSIC_GAME_1));
  EXPECT_FALSE(sound->IsPlaySound(ESound::MUSIC_GAME_2));
  RunFor(1.0);
  EXPECT_TRUE(sound->IsPlaySound(ESound::MUSIC_GAME_2));
  EXPECT_EQ(PlaysOf(*sound, ESound::MUSIC_GAME_2), 1);
  EXPECT_EQ(sound->VolumeLevel(ESound::MUSIC_GAME_2), 1.f);

  // The faded tune plays at its full volume when it comes back.
  SoundManager::PlayMusic(ESound::MUSIC_GAME_1);
  EXPECT_EQ(sound->VolumeLevel(ESound::MUSIC_GAME_1), 1.f);
  EXPECT_FALSE(sound->IsPlaySound(ESound::MUSIC_GAME_2));
}

// A second change, or a stop, during a change leaves no stray tune behind.
TEST_F(SoundTest, ANewChangeOrAStopEndsTheChangeUnderWay) {
  GameSoundPrefab* sound = LoadSoundObject();
  SoundManager::PlayMusic(ESound::MUSIC_GAME_1);
  SoundManager::PlayMusic(ESound::MUSIC_GAME_2, true);
  RunFor(1.0);
  SoundManager::PlayMusic(ESound::MUSIC_GAME_3, true);
  EXPECT_FALSE(sound->IsPlaySound(ESound::MUSIC_GAME_1));
  RunFor(4.1);
  EXPECT_TRUE(sound->IsPlaySound(ESound::MUSIC_GAME_3));
  EXPECT_FALSE(sound->IsPlaySound(ESound::MUSIC_GAME_2));
  EXPECT_EQ(PlaysOf(*sound, ESound::MUSIC_GAME_2), 0);

  SoundManager::PlayMusic(ESound::MUSIC_GAME_4, true);
  RunFor(1.0);
  SoundManager::StopMusic();
  RunFor(4.0);
  for (ESound id : kMusicIds) EXPECT_FALSE(sound->IsPlaySound(id)) << ESoundName(id);
  EXPECT_EQ(SoundManager::currentMusicPlaying, ESound::NON);
}

struct RampCase {
  float seconds;
  bool down;
  int steps;        // level changes after the start, one per 0.2 s
  float stepSize;   // level change per step
};

class SoundRamp : public SoundTest, public ::testing::WithParamInterface<RampCase> {};

// The level every 0.2 s, each change the same size, ending exactly at 0 or 1;
// the source's live volume is the level times the entry's full volume.
TEST_P(SoundRamp, StepsEvenlyEvery200msAndEndsExactly) {
  const RampCase c = GetParam();
  GameSoundPrefab* sound = LoadSoundObject();
  const ESound id = ESound::MUSIC_GAME_3;
  sound->PlaySound(id);
  if (c.down) sound->VolumnDescrease(id, c.seconds);
  else sound->VolumnInscrease(id, c.seconds);
  std::vector<float> levels{sound->VolumeLevel(id)};
  EXPECT_EQ(levels.front(), c.down ? 1.f : 0.f);
  const double start = engine.clock().time();
  while (sound->IsRamping() && engine.clock().time() - start < c.seconds + 1) {
    engine.Step();
    if (sound->VolumeLevel(id) != levels.back()) levels.push_back(sound->VolumeLevel(id));
  }
  EXPECT_FALSE(sound->IsRamping());
  ASSERT_EQ(levels.size(), static_cast<size_t>(c.steps + 1));
  for (size_t i = 1; i < levels.size(); ++i)
    EXPECT_NEAR(std::fabs(levels[i] - levels[i - 1]), c.stepSize, 1e-5f) << "step " << i;
  EXPECT_EQ(levels.back(), c.down ? 0.f : 1.f);
  const Sound& entry = sound->audioMap.at(id);
  EXPECT_FLOAT_EQ(audio().channelVolume(audio().plays().back().channel), entry.audio.volume * levels.back());
}

INSTANTIATE_TEST_SUITE_P(Fades, SoundRamp,
                         ::testing::Values(RampCase{2.f, true, 10, 0.1f}, RampCase{1.f, false, 5, 0.2f},
                                           RampCase{0.5f, true, 2, 0.5f}, RampCase{0.1f, false, 1, 1.f}));

TEST_F(SoundTest, OperationsIgnoreIdsTheObjectLacksAndARepeatedIdKeepsTheFirst) {
  eng::GameObject* object = engine.activeScene().CreateObject("GameMusic");
  object->SetTag("GameSound");
  auto* sound = object->AddBehaviour<GameSoundPrefab>();
  Sound coin;
  coin.sound = ESound::COIN;
  coin.audio.clip = "sound/gen/coin.wav";
  Sound again = coin;
  again.audio.clip = "sound/gen/jump.wav";
  sound->sounds = {coin, again};
  engine.Step();

  ASSERT_EQ(sound->audioMap.size(), 1u);
  EXPECT_EQ(sound->audioMap.at(ESound::COIN).audio.clip, "sound/gen/coin.wav");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("COIN"), std::string::npos);

  sound->PlaySound(ESound::JUMP);
  sound->StopSound(ESound::JUMP);
  sound->VolumnDescrease(ESound::JUMP, 2);
  EXPECT_FALSE(sound->IsPlaySound(ESound::JUMP));
  EXPECT_FALSE(sound->IsRamping());
  EXPECT_EQ(sound->VolumeLevel(ESound::JUMP), -1.f);
  EXPECT_TRUE(audio().plays().empty());
  SoundManager::PlayMusic(ESound::MUSIC_GAME_1);
  EXPECT_TRUE(audio().plays().empty());
}

}  // namespace

// Audio: the recording null backend (what was played, loops, a missing clip
// reported once), AudioSource on activation, backend choice, and the
// SDL2_mixer backend on SDL's dummy device.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/null_audio.h"
#include "engine/audio/sdl_audio.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "tests/engine/core/test_engine.h"

namespace {

namespace fs = std::filesystem;
using eng::AudioChannel;
using eng::AudioClip;
using eng::AudioSource;
using eng::CreateAudio;
using eng::Engine;
using eng::EngineConfig;
using eng::GameObject;
using eng::LogLevel;
using eng::LogSink;
using eng::NullAudio;
using eng::OpenSdlAudio;
using eng::SetLogSink;
namespace test = eng::test;

// A short mono 16-bit PCM tone, written here so the tests need no sound files.
void WriteWav(const fs::path& path, float seconds) {
  // Example: 0.05 s gives 1102 samples (1102.5 cut down) and 2204 data bytes; 0.5 s gives 11025
  // samples and 22050 bytes.
  constexpr uint32_t kRate = 22050;
  uint32_t samples = static_cast<uint32_t>(seconds * kRate);
  uint32_t dataBytes = samples * 2;
  std::ofstream out(path, std::ios::binary);
  // Both helpers write the integer's bytes as they lie in memory, so the header comes out in the
  // little-endian order WAV needs on a little-endian host.
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The RIFF size leaves out the first 8 bytes of the file: 4 for "WAVE", 24 for the fmt chunk
  // with its header and 8 for the data header make 36, then the samples.
  u32(36 + dataBytes);
  out.write("WAVEfmt ", 8);
  // Length of the fmt body: the six fields that follow take 2 + 2 + 4 + 4 + 2 + 2 = 16 bytes.
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kRate);
  // Bytes per second, then bytes per sample frame, then bits per sample. All three follow from
  // mono 16-bit and must change together with the sample type.
  u32(kRate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(dataBytes);
  // A square wave: the sign flips after 25 samples, so a period is 50 samples, or 441 Hz at this
  // rate. The cast to unsigned keeps the bit pattern of -4000, which a reader takes as signed
  // again.
  for (uint32_t i = 0; i < samples; ++i) u16(static_cast<uint16_t>((i / 25) % 2 ? 4000 : -4000));
}

// Named after the suite; the engine's interface is eng::Audio.
class Audio : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folder,
    // which TearDown deletes.
    dataDir = fs::temp_directory_path() / ("audio_test_" + std::to_string(::getpid()));
    fs::create_directories(dataDir / "Sounds");
    WriteWav(dataDir / "Sounds" / "jump.wav", 0.05f);
    WriteWav(dataDir / "Sounds" / "hum.wav", 0.5f);
    // Errors alone are collected, so the error counts in the tests are not upset by lines of other
    // levels.
    oldSink = SetLogSink([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors.emplace_back(line);
    });
  }
  void TearDown() override {
    // The sink installed in SetUp holds a pointer to this fixture, so the old one has to be back
    // before the fixture is destroyed.
    SetLogSink(oldSink);
    fs::remove_all(dataDir);
  }

  fs::path dataDir;
  std::vector<std::string> errors;
  LogSink oldSink;
};

TEST_F(Audio, NullBackendRecordsPlaysAndLoops) {
  NullAudio audio(dataDir.string());
  AudioClip jump = audio.LoadClip("Sounds/jump.wav");
  ASSERT_TRUE(jump.valid());
  EXPECT_EQ(audio.LoadClip("Sounds/jump.wav"), jump);  // cached
  AudioClip hum = audio.LoadClip("Sounds/hum");        // extension found
  ASSERT_TRUE(hum.valid());
  // The clip keeps the name it was asked for, without the extension that was found on disk.
  EXPECT_EQ(audio.ClipPath(hum), "Sounds/hum");

  AudioChannel once = audio.Play(jump, 0.5f, false);
  AudioChannel loop = audio.Play(hum, 1.f, true);
  ASSERT_EQ(audio.plays().size(), 2u);
  EXPECT_EQ(audio.plays()[0].clip, "Sounds/jump.wav");
  EXPECT_FLOAT_EQ(audio.plays()[0].volume, 0.5f);
  EXPECT_TRUE(audio.plays()[1].loop);
  EXPECT_FALSE(audio.IsPlaying(once));  // one-shots are over at once
  EXPECT_TRUE(audio.IsPlaying(loop));
  audio.Stop(loop);
  EXPECT_FALSE(audio.IsPlaying(loop));
  AudioChannel again = audio.Play(hum, 1.f, true);
  audio.StopAll();
  EXPECT_FALSE(audio.IsPlaying(again));
  // Counts calls of StopAll; the single-channel Stop above does not add to it.
  EXPECT_EQ(audio.stopAllCount(), 1);

  audio.PlayMusic("Sounds/hum.wav", 0.3f, true);
  EXPECT_TRUE(audio.IsMusicPlaying());
  ASSERT_EQ(audio.music().size(), 1u);
  EXPECT_FLOAT_EQ(audio.music()[0].volume, 0.3f);
  audio.StopMusic();
  EXPECT_FALSE(audio.IsMusicPlaying());
  EXPECT_TRUE(errors.empty());
}

TEST_F(Audio, MissingClipIsReportedOnceAndPlaysNothing) {
  NullAudio audio(dataDir.string());
  AudioClip a = audio.LoadClip("Sounds/missing.wav");
  AudioClip b = audio.LoadClip("Sounds/missing.wav");
  EXPECT_FALSE(a.valid());
  EXPECT_FALSE(b.valid());
  // Playing an invalid clip gives an invalid channel and leaves no record, so callers need not
  // check the clip first.
  EXPECT_FALSE(audio.Play(a, 1, true).valid());
  EXPECT_TRUE(audio.plays().empty());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Sounds/missing.wav"), std::string::npos);

  audio.PlayMusic("Music/none.ogg", 1, true);
  audio.PlayMusic("Music/none.ogg", 1, true);
  EXPECT_FALSE(audio.IsMusicPlaying());
  // Two failed clip loads gave one error and two failed music plays add one more: reporting once
  // goes by path and covers music too.
  EXPECT_EQ(errors.size(), 2u);
}

// The refusal must come from the form of the path, not from a failed lookup. The three forms are
// an absolute path, one that starts by climbing out, and one that enters Sounds before climbing
// out, which a check of the first part alone would let through.
TEST_F(Audio, SoundPathsLeavingTheDataFolderAreRefused) {
  NullAudio audio(dataDir.string());
  const std::string folder = dataDir.filename().string();
  // Each names a clip that exists, reached from outside the data folder.
  for (const std::string& path : {(dataDir / "Sounds" / "jump.wav").string(), "../" + folder + "/Sounds/jump.wav",
                                  std::string("Sounds/../../") + folder + "/Sounds/hum"}) {
    // Emptied for each path, so that errors[0] below belongs to the path under test.
    errors.clear();
    EXPECT_FALSE(audio.LoadClip(path).valid()) << path;
    audio.PlayMusic(path, 1, true);
    EXPECT_FALSE(audio.IsMusicPlaying()) << path;
    ASSERT_FALSE(errors.empty()) << path;
    EXPECT_NE(errors[0].find("leaves the data folder"), std::string::npos) << errors[0];
  }
  EXPECT_TRUE(audio.LoadClip("Sounds/jump.wav").valid());
}

TEST_F(Audio, HeadlessOrSwitchedOffGivesTheNullBackend) {
  EngineConfig c = test::HeadlessConfig(dataDir.string());
  EXPECT_STREQ(CreateAudio(c)->backendName(), "null");
  // With headless off, the audio switch alone has to select the null backend.
  c.headless = false;
  c.audio = false;
  EXPECT_STREQ(CreateAudio(c)->backendName(), "null");
}

TEST_F(Audio, AudioSourcePlaysWhenActivatedAndStopsWhenDisabled) {
  Engine engine{test::HeadlessConfig(dataDir.string())};
  // A cast to a reference throws if the headless engine holds another backend, so the test fails
  // here instead of reading a wrong object.
  auto& audio = dynamic_cast<NullAudio&>(engine.audio());
  GameObject* o = engine.activeScene().CreateObject("Waterfall");
  // Switched off before the source is added, so that clip, loop and volume are set by the time
  // activation plays it.
  o->SetActive(false);
  auto* src = o->AddBehaviour<AudioSource>();
  src->clip = "Sounds/hum.wav";
  src->loop = true;
  src->volume = 0.4f;
  EXPECT_TRUE(audio.plays().empty());
  o->SetActive(true);
  ASSERT_EQ(audio.plays().size(), 1u);
  EXPECT_FLOAT_EQ(audio.plays()[0].volume, 0.4f);
  EXPECT_TRUE(src->isPlaying());
  // The recorded channel is the handle of the playing loop; it lets the test ask the backend
  // itself after the object is switched off.
  AudioChannel ch = audio.plays()[0].channel;
  o->SetActive(false);
  EXPECT_FALSE(audio.IsPlaying(ch));
}

TEST_F(Audio, MixerBackendPlaysOnTheDummyDevice) {
  // The last argument 0 keeps a driver already chosen in the environment.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::string why;
  std::unique_ptr<eng::Audio> audio = OpenSdlAudio(dataDir.string(), &why);
  if (!audio) GTEST_SKIP() << "no audio device: " << why;
  EXPECT_STREQ(audio->backendName(), "sdl");
  AudioClip hum = audio->LoadClip("Sounds/hum.wav");
  ASSERT_TRUE(hum.valid());
  EXPECT_FALSE(audio->LoadClip("Sounds/absent").valid());
  // The one error comes from the absent clip; the good load before it logged nothing.
  EXPECT_EQ(errors.size(), 1u);

  AudioChannel first = audio->Play(hum, 0.5f, true);
  ASSERT_TRUE(first.valid());
  EXPECT_TRUE(audio->IsPlaying(first));
  audio->Stop(first);
  EXPECT_FALSE(audio->IsPlaying(first));
  // The handle must tell one use of a channel from the next: if the mixer hands out the same
  // channel again, the old handle must not match the new sound.
  AudioChannel second = audio->Play(hum, 0.5f, true);  // may reuse the channel
  audio->Stop(first);                                  // a stale handle stops nothing
  EXPECT_TRUE(audio->IsPlaying(second));
  audio->SetMasterVolume(0.2f);
  EXPECT_FLOAT_EQ(audio->masterVolume(), 0.2f);
  audio->StopAll();
  EXPECT_FALSE(audio->IsPlaying(second));

  audio->PlayMusic("Sounds/hum.wav", 0.5f, true);
  EXPECT_TRUE(audio->IsMusicPlaying());
  audio->StopMusic();
  EXPECT_FALSE(audio->IsMusicPlaying());
}

}  // namespace

// Replay files: malformed files are refused with the file and line, a replay
// drives the input snapshot frame by frame and ends with every key up, and
// what the recorder writes reads back as the same frames.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/core/data_error.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/input/replay_reader.h"
#include "engine/input/replay_writer.h"
#include "tests/engine/core/test_engine.h"

namespace eng {
namespace {

// Checks the replay text format from both ends: the parser against good and bad text, playback
// through a headless engine, and the writer by reading its output back. A replay is a header line
// followed by runs, where a run is a frame count with the keys and pointers held for that long.
// PlayReplay or LoadReplay comes before the steps that consume it, and a recording has to be
// stopped before its file can be loaded. Tests that touch the disk take their paths from this
// helper, which puts the process id in the name so that parallel runs don't share files.
std::string TempPath(const std::string& name) {
  return (std::filesystem::temp_directory_path() / ("replay_test_" + std::to_string(::getpid()) + "_" + name))
      .string();
}

// One rejected input: the text, the line the error must name, counted from 1, and a piece of the
// message it must contain.
struct BadReplay {
  const char* text;
  int line;
  const char* says;
};

TEST(Replay, MalformedFilesNameTheFileAndLine) {
  const BadReplay cases[] = {
      {"", 1, "missing the header"},
      {"# only a comment\n\n", 1, "missing the header"},
      {"10 Right\n", 1, "expected the header"},
      {"replay\n", 1, "no format version"},
      {"replay one\n", 1, "is not a number"},
      {"replay 2\n1 -\n", 1, "unsupported format version 2"},
      {"replay 1 level\n", 1, "'level' is not key=value"},
      {"replay 1 =3\n", 1, "is not key=value"},
      {"replay 1 seed=1 seed=2\n", 1, "'seed' is given twice"},
      {"replay 1 screen=1280by720\n", 1, "not WIDTHxHEIGHT"},
      {"replay 1\n5 Right\n0 -\n", 3, "frame count '0'"},
      {"replay 1\n-3 -\n", 2, "frame count '-3'"},
      {"replay 1\nx Left\n", 2, "frame count 'x'"},
      {"# header next\nreplay 1\n\n4\n", 4, "missing the keys"},
      {"replay 1\n2 Left+Jump\n", 2, "unknown key 'Jump'"},
      {"replay 1\n2 Left+\n", 2, "unknown key ''"},
      {"replay 1\n2 Up+Up\n", 2, "'Up' is given twice"},
      {"replay 1\n1 - q1=3,4,down\n", 2, "pointer 'q1=3,4,down'"},
      {"replay 1\n1 - p1=3,4\n", 2, "pointer 'p1=3,4'"},
      {"replay 1\n1 - p1=3,4,pressed\n", 2, "pointer 'p1=3,4,pressed'"},
      {"replay 1\n1 - p-1=3,4,up\n", 2, "pointer 'p-1=3,4,up'"},
      {"replay 1\n1 - p1=a,4,up\n", 2, "pointer 'p1=a,4,up'"},
      {"replay 1\n1 - p1=3,4,up p1=5,6,down\n", 2, "pointer 1 is given twice"},
      {"replay 1\n2160001 -\n", 2, "frame count '2160001'"},
      {"replay 1\n2000000 Right\n100000 -\n60001 Left\n", 4, "longer than 2160000 frames"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      // The path is a label for the error message; the text is parsed from memory and no such file
      // needs to exist.
      ParseReplay(c.text, "runs/bad.replay");
      // Records a failure without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << "accepted";
    } catch (const DataError& e) {
      EXPECT_EQ(e.file(), "runs/bad.replay");
      EXPECT_EQ(e.place(), "line " + std::to_string(c.line));
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
}

TEST(Replay, MissingFileIsADataError) {
  EXPECT_THROW(LoadReplayFile(TempPath("does_not_exist")), DataError);
}

TEST(Replay, AFileLargerThanAReplayMayBeIsRefusedBeforeItIsRead) {
  const std::string path = TempPath("huge");
  // The temporary stream is closed at the end of this statement, so the header is on disk before
  // the file is resized.
  std::ofstream(path) << "replay 1\n";
  std::filesystem::resize_file(path, kMaxReplayFileBytes + 1);  // sparse: costs no disk
  try {
    LoadReplayFile(path);
    ADD_FAILURE() << "accepted";
  } catch (const DataError& e) {
    EXPECT_NE(std::string(e.what()).find("more than the 64 MiB"), std::string::npos) << e.what();
  }
  std::filesystem::remove(path);
  EXPECT_THROW(ParseReplay(std::string(kMaxReplayFileBytes + 1, '#'), "big.replay"), DataError);
}

TEST(Replay, HeaderMetadataAndRunsAreRead) {
  // Lines ending in CRLF and LF are mixed on purpose; a carriage return left on the first header
  // line would spoil the screen size.
  Replay r = ParseReplay("# made by hand\r\nreplay 1 level=12 seed=7 screen=640x360\r\n3 -\r\n2 Right+Up p0=1.5,2,up\n",
                         "x.replay");
  EXPECT_EQ(r.Meta("level"), "12");
  EXPECT_EQ(r.Meta("seed"), "7");
  EXPECT_FALSE(r.Meta("world").has_value());
  EXPECT_EQ(r.screenWidth, 640);
  EXPECT_EQ(r.screenHeight, 360);
  ASSERT_EQ(r.runs.size(), 2u);
  // The runs of 3 and 2 frames add up to 5, although just two entries are stored.
  EXPECT_EQ(r.frameCount(), 5u);
  EXPECT_TRUE(r.runs[1].input.held(Key::Right) && r.runs[1].input.held(Key::Up));
  ASSERT_EQ(r.runs[1].input.pointers.size(), 1u);
  EXPECT_EQ(r.runs[1].input.pointers[0], (PointerSample{0, {1.5f, 2.f}, false}));
}

TEST(Replay, DrivesTheSnapshotAndEndsWithEveryKeyUp) {
  Engine engine{test::HeadlessConfig()};
  Input& in = engine.input();
  // Four frames in three runs: Right for two, Right+Up for one, Up for one. Right stays down
  // across the first boundary, so it must not count as pressed again there.
  in.PlayReplay(ParseReplay("replay 1\n2 Right\n1 Right+Up\n1 Up\n", "drive.replay"));

  engine.Step();
  EXPECT_TRUE(in.Pressed(Key::Right));
  EXPECT_EQ(in.lastDevice(), InputDevice::Replay);
  engine.Step();
  EXPECT_TRUE(in.Held(Key::Right));
  EXPECT_FALSE(in.Pressed(Key::Right));
  engine.Step();
  EXPECT_TRUE(in.Pressed(Key::Up));
  // Held time starts at 0 in the frame of the press, so the third frame of Right reads 2/60 of a
  // second.
  EXPECT_NEAR(in.HeldTime(Key::Right), 2.f / 60.f, 1e-4);
  engine.Step();
  EXPECT_TRUE(in.Released(Key::Right));
  EXPECT_TRUE(in.Held(Key::Up));
  // The fourth step plays the last frame and the replay is not finished yet; the fifth finds no
  // more frames, reports the end and releases Up.
  EXPECT_FALSE(in.replayFinished());
  engine.Step();
  EXPECT_TRUE(in.replayFinished());
  EXPECT_TRUE(in.Released(Key::Up));
  for (int k = 0; k < kKeyCount; ++k) EXPECT_FALSE(in.Held(static_cast<Key>(k)));
}

TEST(Replay, PointersAreScaledToTheCurrentScreen) {
  Engine engine{test::HeadlessConfig()};  // 1280x720
  // The replay was made for 640 x 360 and the engine runs at twice that size, so (100, 50) becomes
  // (200, 100).
  engine.input().PlayReplay(ParseReplay("replay 1 screen=640x360\n1 - p3=100,50,down\n", "s.replay"));
  engine.Step();
  const PointerState* p = engine.input().FindPointer(3);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->position, (Vec2{200, 100}));
  EXPECT_TRUE(p->pressed);
}

TEST(Replay, RecorderOutputReadsBackAsTheSameFrames) {
  ReplayWriter w;
  w.SetMetadata("level", "3");
  w.SetMetadata("seed", "99");
  w.SetMetadata("level", "4");  // replaces
  // Header entries are separated by spaces, so a key containing one could not be read back and is
  // refused when it is set.
  EXPECT_THROW(w.SetMetadata("bad key", "1"), std::invalid_argument);
  // Frame 0 is empty, 1 and 2 hold Left, 3 and 4 hold Escape with two pointers, and 5 holds Enter,
  // which makes four runs.
  std::vector<InputFrame> frames(6);
  frames[1].set(Key::Left, true);
  frames[2] = frames[1];
  frames[3].set(Key::Escape, true);
  // Values such as 812.3456 and 0.1 have no exact binary form, and the final comparison is for
  // equality, so the writer has to print enough digits to restore the same float.
  frames[3].SetPointer({1, {812.3456f, 0.1f}, true});
  frames[3].SetPointer({0, {-2.f, 1e-3f}, false});
  frames[4] = frames[3];
  frames[5].set(Key::Enter, true);
  for (const auto& f : frames) w.Add(f);

  Replay r = ParseReplay(w.Text(), "roundtrip.replay");
  EXPECT_EQ(r.Meta("level"), "4");
  EXPECT_EQ(r.Meta("seed"), "99");
  EXPECT_EQ(r.runs.size(), 4u);  // equal neighbours merged
  // Expands the runs to one entry per frame, so the merging done by the writer can't hide a wrong
  // length.
  std::vector<InputFrame> back;
  for (const auto& run : r.runs)
    for (uint32_t i = 0; i < run.frames; ++i) back.push_back(run.input);
  EXPECT_EQ(back, frames);
}

TEST(Replay, RecordingARunAndPlayingItBackGivesTheSameSnapshots) {
  std::string path = TempPath("record.replay");
  std::vector<InputFrame> seen;
  {
    Engine engine{test::HeadlessConfig()};
    Input& in = engine.input();
    // Recording starts before the first step, so frame 0, where Up is already down, is part of the
    // file.
    in.StartRecording(path);
    in.SetRecordingMetadata("level", "8");
    for (int f = 0; f < 40; ++f) {
      // Right is down for frames 5 to 29 and Up for one frame in ten, so the keys overlap at 10
      // and 20. The pointer goes down at 12, lifts elsewhere at 15 and is removed at 16.
      in.InjectKey(Key::Right, f >= 5 && f < 30);
      in.InjectKey(Key::Up, f % 10 == 0);
      if (f == 12) in.InjectPointer(1, {300.25f, 650}, true);
      if (f == 15) in.InjectPointer(1, {310, 640}, false);
      if (f == 16) in.RemoveInjectedPointer(1);
      engine.Step();
      seen.push_back(in.frame());
    }
    std::string error;
    // The assert leaves the test if the file could not be written, so playback is not blamed for a
    // failed save.
    ASSERT_TRUE(in.StopRecording(&error)) << error;
  }
  Engine engine{test::HeadlessConfig()};
  Input& in = engine.input();
  in.LoadReplay(path);
  ASSERT_NE(in.replay(), nullptr);
  EXPECT_EQ(in.replay()->Meta("level"), "8");
  // The test never set this entry; the recorder adds the screen size itself. Playback uses the
  // same size, so positions are not rescaled and can be compared exactly.
  EXPECT_EQ(in.replay()->Meta("screen"), "1280x720");
  // One step per recorded frame, compared at once, since the next step replaces the snapshot.
  for (size_t f = 0; f < seen.size(); ++f) {
    engine.Step();
    EXPECT_EQ(in.frame(), seen[f]) << "frame " << f;
  }
  std::remove(path.c_str());
}

}  // namespace
}  // namespace eng

// Rasters kept on disk between runs: a second start reads what the first
// rasterised and rasterises nothing, a damaged or foreign cache file is
// logged and made again, and the folder keeps to its size limit by dropping
// the files used longest ago.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <tuple>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/raster_disk_cache.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_cache.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine/render/frame_reader.h"
#include "tests/engine/render/render_test_engine.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

class RasterCacheFolder : public ::testing::Test {
 protected:
  RasterCacheFolder()
      : folder(fs::temp_directory_path() / ("raster-cache-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::remove_all(folder);
  }
  ~RasterCacheFolder() override { fs::remove_all(folder); }

  /// A run of the game's drawing: a whole picture, an exact size and tiles,
  /// on a fresh engine using the folder. Returns its frame and its counts.
  struct Run {
    test::FramePixels frame;
    SpriteCache::Stats stats;
  };
  Run DrawScene() {
    EngineConfig c = test::RenderConfig(true);
    c.rasterCacheDir = folder.string();
    Engine engine(c);
    GameObject* cam = engine.activeScene().CreateObject("Camera");
    cam->SetTag("MainCamera");
    cam->SetPosition({0, 0, -10});
    cam->AddBehaviour<Camera>();
    for (auto [picture, x, size] : {std::tuple{"art/dot.svg", -4.f, 2.f}, std::tuple{"art/halves.svg", 2.f, 3.f},
                                    std::tuple{"art/wide.svg", 0.f, 40.f}}) {
      GameObject* o = engine.activeScene().CreateObject(picture);
      o->SetPosition({x, 0, 0});
      auto* s = o->AddBehaviour<SpriteRenderer>();
      s->sprite = picture;
      s->size = {size, size * 0.5f};  // the wide one larger than the screen: tiles
    }
    engine.Step();
    engine.render().sprites().FinishPending();
    return {test::ReadFrame(engine), engine.render().sprites().stats()};
  }
  std::vector<fs::path> Files() const {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
  }

  fs::path folder;
};

TEST_F(RasterCacheFolder, ASecondStartReadsWhatTheFirstRasterisedAndRasterisesNothing) {
  const Run first = DrawScene();
  ASSERT_GT(first.stats.rasterised, 3u);  // the tiles of the wide one count each
  EXPECT_EQ(first.stats.readFromDisk, 0u);
  EXPECT_EQ(Files().size(), first.stats.rasterised);
  const Run second = DrawScene();
  EXPECT_EQ(second.stats.rasterised, 0u);
  EXPECT_EQ(second.stats.readFromDisk, first.stats.rasterised);
  EXPECT_EQ(second.frame.pixels, first.frame.pixels);
}

TEST_F(RasterCacheFolder, ADamagedOrForeignFileIsLoggedAndMadeAgain) {
  const Run clean = DrawScene();
  const std::vector<fs::path> files = Files();
  ASSERT_GE(files.size(), 2u);
  const std::string other = [&] {
    std::ifstream in(files[1], std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }();
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> damage;
    const char* said;
  } cases[] = {
      {"cut short", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); }, "damaged"},
      {"a pixel changed",
       [](const fs::path& f) {
         std::fstream io(f, std::ios::binary | std::ios::in | std::ios::out);
         io.seekp(-5, std::ios::end);
         io.put('\x5a');
       },
       "damaged (checksum)"},
      {"another raster's file", [&](const fs::path& f) { std::ofstream(f, std::ios::binary) << other; }, "foreign"},
      {"not a raster file", [](const fs::path& f) { std::ofstream(f, std::ios::binary) << "hello"; }, "too short"},
      {"empty", [](const fs::path& f) { std::ofstream(f, std::ios::binary | std::ios::trunc); }, "too short"},
  };
  for (const Case& c : cases) {
    c.damage(files[0]);
    test::ErrorCapture log;
    const Run rebuilt = DrawScene();
    EXPECT_EQ(rebuilt.stats.rasterised, 1u) << c.name;
    EXPECT_EQ(log.CountContaining(files[0].string()), 1u) << c.name;
    EXPECT_EQ(log.CountContaining(c.said), 1u) << c.name << ": " << (log.errors.empty() ? "" : log.errors[0]);
    EXPECT_EQ(rebuilt.frame.pixels, clean.frame.pixels) << c.name;
    EXPECT_EQ(DrawScene().stats.rasterised, 0u) << c.name << ": the file made again is read";
  }
}

TEST_F(RasterCacheFolder, APictureMadeAheadForLaterIsKeptOnDiskWithAQuarterOfItInMemoryAndFreedAfterShowing) {
  EngineConfig c = test::RenderConfig(true);
  c.rasterCacheDir = folder.string();
  Engine engine(c);
  SpriteCache& cache = engine.render().sprites();
  cache.Prepare({{"art/dot.svg", {256, 128}, PictureUse::Fit::Exact, false, {}, /*inMemory=*/false}}, "dialogs");
  cache.FinishPending();
  EXPECT_EQ(cache.stats().rasterised, 2u);  // the raster itself, for the disk, and its quarter
  ASSERT_EQ(cache.textureCount(), 1u);
  EXPECT_LE(cache.stats().bytes, 64u * 32 * 4);
  EXPECT_EQ(Files().size(), 2u);
  // Shown: the quarter stands in while the raster is read back, never made again.
  cache.SetWaitForRasters(false);
  SDL_Texture* first = cache.GetSized("art/dot.svg", 256, 128);
  ASSERT_NE(first, nullptr);
  int w = 0, h = 0;
  SDL_QueryTexture(first, nullptr, nullptr, &w, &h);
  EXPECT_EQ(w, 64);
  EXPECT_EQ(cache.stats().drawnStandIn, 1u);
  cache.FinishPending();
  SDL_Texture* read = cache.GetSized("art/dot.svg", 256, 128);
  SDL_QueryTexture(read, nullptr, nullptr, &w, &h);
  EXPECT_EQ(w, 256);
  EXPECT_EQ(h, 128);
  EXPECT_EQ(cache.stats().readFromDisk, 1u);
  EXPECT_EQ(cache.stats().rasterised, 2u);
  EXPECT_EQ(cache.stats().drawnMissing, 0u);
  // Closed again: once it has not been drawn for a while its memory goes,
  // the quarter stays, and the next showing reads it back once more.
  for (int i = 0; i < 200; ++i) cache.BeginFrame();
  EXPECT_LE(cache.stats().bytes, 64u * 32 * 4);
  EXPECT_NE(cache.GetSized("art/dot.svg", 256, 128), nullptr);
  cache.FinishPending();
  SDL_QueryTexture(cache.GetSized("art/dot.svg", 256, 128), nullptr, nullptr, &w, &h);
  EXPECT_EQ(w, 256);
  EXPECT_EQ(cache.stats().readFromDisk, 2u);
  EXPECT_EQ(cache.stats().rasterised, 2u);
  EXPECT_EQ(cache.stats().drawnMissing, 0u);
}

sdl::Surface Filled(int w, int h, Uint32 rgba) {
  sdl::Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  SDL_FillRect(s.get(), nullptr, rgba);
  return s;
}

TEST_F(RasterCacheFolder, TheFolderKeepsToItsLimitDroppingWhatWasUsedLongestAgo) {
  // Each file: 64 x 64 pixels and a short header, 16.4 KB. Room for three,
  // and a trim goes a tenth below the limit.
  RasterDiskCache disk(folder.string(), 60'000);
  const sdl::Surface s = Filled(64, 64, 0xff0000ff);
  for (const char* key : {"a", "b", "c"}) {
    disk.Write(key, s.get(), true);
    usleep(20'000);  // distinct file times, which may be kept to a 10 ms tick
  }
  bool opaque = false;
  const sdl::Surface back = disk.Read("a", &opaque);  // "a" used again: "b" is now the oldest
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(opaque);
  EXPECT_EQ(std::memcmp(back->pixels, s->pixels, 64 * 64 * 4), 0);
  usleep(20'000);
  disk.Write("d", s.get(), false);
  for (const char* key : {"a", "c", "d"}) EXPECT_TRUE(fs::exists(disk.PathFor(key))) << key;
  EXPECT_FALSE(fs::exists(disk.PathFor("b")));
  EXPECT_EQ(disk.stats().dropped, 1u);
  // A later process starts from what the folder holds.
  RasterDiskCache again(folder.string(), 40'000);
  again.Write("e", Filled(64, 64, 0).get(), false);
  EXPECT_EQ(Files().size(), 2u);
  EXPECT_FALSE(fs::exists(again.PathFor("a")));
}

}  // namespace
}  // namespace eng

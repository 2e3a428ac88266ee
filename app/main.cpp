// The game executable: parses the command line and runs the game.
#include <cstdio>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "app/options.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char** argv) {
#ifdef __GLIBC__
  // Rasters and textures of 64 KB and more (a tile, a panel) are mapped on
  // their own and given back whole when freed. By default the allocator
  // raises this bound as large blocks are freed, and then keeps what the
  // raster workers freed in their own arenas: 7 MB of a level's peak.
  mallopt(M_MMAP_THRESHOLD, 64 * 1024);
  // Each raster worker would otherwise get an arena of its own, each keeping
  // the small blocks its jobs freed: one arena shared by all is 2 to 3 MB
  // less at a level's peak, and the workers allocate too seldom to queue.
  mallopt(M_ARENA_MAX, 1);
#endif
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = app::ParseOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "game: %s\n", error.c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(app::UsageText().c_str(), stdout);
    return 0;
  }
  options->dataDir = app::FindDataDir(options->dataDir, argv[0]);
  return app::RunGame(*options);
}

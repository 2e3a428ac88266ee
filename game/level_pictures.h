// LevelPictures: every picture a level attempt can show, gathered when the
// level is built and handed to the sprite cache, which makes them on worker
// threads behind the level's opening; the attempt before's are let go then,
// and the last attempt's when the session ends. So no frame of play waits
// for a rasteriser.
//
// What it gathers, each at the size it is drawn at on this screen: the
// level's terrain, backdrop and objects, the HUD, the controls and the iris
// (everything in the game scene, shown or not); the pooled coins, pop-ups
// and debris (the persistent scene); and, from copies made without waking
// them, the hero, the dialogs the session may open, and the templates any
// of those objects name in their data (what they spawn during play). The
// dialogs' pictures, shown only when one opens, are kept on disk with small
// stand-ins in memory; the rest in memory.
#pragma once

#include <string>
#include <vector>

#include "engine/render/picture_use.h"

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

class LevelPictures {
 public:
  LevelPictures() = default;
  LevelPictures(const LevelPictures&) = delete;
  LevelPictures& operator=(const LevelPictures&) = delete;

  /// What the attempt at `level` can show, as it stands now.
  struct Request {
    int level = 0;
    std::string levelTemplate;                ///< placed by the map generator: its references are not spawns
    std::vector<std::string> templates;       ///< copied later, shown soon: the hero
    std::vector<std::string> dialogs;         ///< copied later, shown maybe: the dialogs
  };
  /// Gathers and prepares the pictures of `request`, then releases those of
  /// the attempt prepared before (what both show stays).
  void Prepare(eng::Engine& engine, const Request& request);
  /// Lets the last prepared attempt's pictures go.
  void Release(eng::Engine& engine);

  /// The gathering alone (tests).
  static eng::PictureUses Gather(eng::Engine& engine, const Request& request);

 private:
  std::string group_;
  int serial_ = 0;
};

// Level: the record on the root of every level template. It holds the
// level's settings, its seven layer grids as stored texts, and the template
// references the map generator builds the level's dynamic objects from.
//
// Coordinates: cell (i, j) is column i from the left and row j from the
// bottom; its centre is at world (i + 0.5, j - dY) with dY = 6.5, so the
// cell covers x in [i, i + 1] and y in [j - 7, j - 6].
//
// Sections: record fields; generator entry points (map_generator.cpp);
// ladders and milestones (ladder_placement.cpp).
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object_ref.h"
#include "foundation/base_behaviour.h"
#include "foundation/constant.h"
#include "level/layer_grid.h"

/// The seven parsed layers of a level.
struct LevelLayers {
  LayerGrid info, platform, secret, water, backCol1, backCol2, backCol3;
};

class Level : public BaseBehaviour {
  GAME_BEHAVIOUR(Level, BaseBehaviour)
 public:
  /// Row offset of the grid: a cell's centre is at y = j - dY.
  static constexpr float dY = 6.5f;

  /// One traced rail cell of a moving ladder.
  struct MoveStepPos {
    int i = 0, j = 0;
    bool end = false;  ///< the cell is a rail end
    eng::Vec2 GetPos() const { return {i + 0.5f, j - dY}; }
  };

  /// The centre of cell (i, j) in world units.
  static eng::Vec2 CellCenter(int i, int j) { return {i + 0.5f, j - dY}; }

  // --- record fields (declaration order of the stored record) ----------------
  Constant::World world = Constant::World::GRASS;
  int level = 1;                     ///< level number; selects the boss template
  eng::Color lightColor{1, 1, 1, 1};  ///< scene light when the level is ready
  int sound = 28;                    ///< music id (MUSIC_GAME_1)
  std::vector<int> cardCharacterIds;  ///< character cards of the level (data only)
  int time = 240;                    ///< level time value (data only)
  int paralaxBgIndex = 0;            ///< parallax background set
  std::string info = "InfoData", platform = "PlatformData", secret = "SecretData", water = "WaterData",
              backCol1 = "BackCol1Data", backCol2 = "BackCol2Data", backCol3 = "BackCol3Data";
  float cameraXMin = 0, cameraXMax = 200;  ///< camera bounds, world x
  float cameraYMin = -7, cameraYMax = 200;  ///< camera bounds, world y
  bool inSea = false;                       ///< the whole level is underwater

  // Template references: paths of object templates ("Prefabs/Level/Coin"),
  // and parents: paths of objects inside the level template ("Enemies").
  std::string brickHeartPrefab, brickAutoBreakPrefab;
  eng::ObjectRef brickParent;
  std::string changeDirectPrefab;
  eng::ObjectRef changeDirectParent;
  std::string enemyNamPrefab, enemyRuaPrefab, enemyRuaAoGiapPrefab, enemyNhimPrefab, enemyOngPrefab,
      enemyNhenPrefab, enemyFlowerPrefab, enemyChongPrefab, enemyEchPrefab, enemyFireFlyPrefab, enemyCannonPrefab,
      enemySauPrefab, enemyNguoiDatPrefab, enemyNguoiTuyetPrefab, enemyFallStoneDesertPrefab, enemyNuiLuaPrefab,
      enemyCaChimPrefab, enemyHammerPrefab, enemyBomPrefab, enemyCaNguaPrefab, enemyCaDienPrefab,
      enemyRuaBienPrefab, enemyCaBienPrefab;
  eng::ObjectRef enemyParent;
  std::string flagPrefab, starPrefab, ladderPrefab, seaPrefab, trampolinePrefab, mileStonePrefab;
  eng::ObjectRef prefabParent;
  std::vector<std::string> onewayPrefab;  ///< the five one-way pieces
  eng::ObjectRef onewayParent;
  std::string pinealPrefab;
  eng::ObjectRef pinealParent;
  std::string hideLandPrefab;
  eng::ObjectRef hideLandParent;
  std::vector<std::string> hideLandSprites;  ///< pictures of the 41 cover tiles
  std::vector<std::string> listBossPrefab;   ///< one boss per twenty levels
  std::string viewBoss;                      ///< the boss arena view
  std::vector<std::string> decors, fences;
  std::string tutPrefab, fireStickPrefab, snowBallPrefab, waterColumnPrefab;
  // References the stored record carries but nothing reads (coins and bricks
  // come from the pools).
  std::string coinPrefab, brickCoinPrefab, brickBreakPrefab, clingWallPrefab, enemyReindeedPrefab,
      enemyReindeedHornPrefab, enemyWolfPrefb, enemyMaPrefab, enemyCaBien2Prefab, magnetPrefab, lavePrefab;
  eng::ObjectRef coinParent, clingWallParent;

  static void DescribeFields(eng::FieldList<Level>& f);

  /// The level whose objects are being built or played (the last to run
  /// GenMap), or null. Pooled bricks and debris live outside any level and
  /// take their world's look from it.
  static inline eng::Handle<Level> current;
  /// The world of `current`; GRASS without one.
  static Constant::World CurrentWorld();
  /// Cave and water worlds draw bricks and debris in their own look.
  static bool CurrentWorldIsDark();

  // --- what the generator builds ----------------------------------------------
  /// Milestones in creation order.
  std::vector<eng::ObjectHandle> listMileStone;
  /// Rail-end cells already used, keyed i * 100000 + j (value: the row).
  std::unordered_map<int64_t, int> posStartLaderDic;
  /// Handed to the session controller as well: the flag, the boss view, a boss placed.
  eng::ObjectHandle flag, viewBossInstance;
  bool hasBoss = false;
  /// Passes that stopped on an error in the last GenMap (for tools and tests).
  int failedPasses = 0;

  // --- generator (map_generator.cpp) -----------------------------------------
  /// Builds the level's dynamic objects from its layers.
  void GenMap();
  /// The parsed layers (parsed on first use; a malformed layer is logged
  /// with the level and layer name and stays empty).
  const LevelLayers& Layers();
  /// Forgets the parsed layers so the next use reads the texts again (tools
  /// and tests that change a layer text).
  void InvalidateLayers() { layersParsed_ = false; }
  void AddOneWay(const LayerGrid& arr, int i, int j);
  void AddEnemyChangeDirect(const LayerGrid& arr, const LayerGrid& arrBackCol1, int i, int j, bool oneway);
  void AddLadderFall(const LayerGrid& arrInfo, int i, int j);

  // --- ladders and milestones (ladder_placement.cpp) ---------------------------
  /// Traces a moving-ladder rail starting at terrain cell (i, j) and places the ladder.
  void AddLadder(const LayerGrid& arr, const LayerGrid& arrInfo, int i, int j);
  /// The rail cell after `current`, coming from `previous` (null at the first step).
  static MoveStepPos FindNextStepLadder(const LayerGrid& arr, const MoveStepPos& current,
                                        const MoveStepPos* previous);
  /// The milestone to revive at for a player at `playerPos`, or null.
  eng::GameObject* GetLastMileStone(eng::Vec3 playerPos) const;

  /// The scene object a parent reference names, or the level's root when unset.
  eng::GameObject* ParentOf(const eng::ObjectRef& ref);
  /// A copy of `templatePath` under `parent` at world `position`. Throws with
  /// `field` in the message when the reference is empty or the template is bad.
  eng::GameObject* Place(const std::string& templatePath, const char* field, const eng::ObjectRef& parent,
                         eng::Vec3 position);
  /// Place for a brick or a pickup: a template that cannot be copied leaves
  /// the cell empty, logged once per pass and kind, and the pass goes on.
  eng::GameObject* PlaceOrSkip(const std::string& templatePath, const char* field, const eng::ObjectRef& parent,
                               eng::Vec3 position);

 private:
  void PlaceChangeDirect(float x, float y, bool clearAble);
  void ObjectsPass(const LevelLayers& L);
  void PlaceObject(const LevelLayers& L, int code, int i, int j);
  void TerrainPass(const LevelLayers& L);
  void SecretPass(const LevelLayers& L);
  void SeaPass(const LevelLayers& L);
  /// Runs one pass under its guard: an error is logged and ends only that pass.
  template <class Body>
  void Guarded(const char* pass, Body&& body);

  /// Logs that a cell of `what` stays empty, once per pass.
  void SkipCell(const char* what, const std::string& reason);

  LevelLayers layers_;
  bool layersParsed_ = false;
  const char* currentPass_ = nullptr;         // the pass running, for its log lines
  std::vector<const char*> reportedMissing_;  // kinds of empty cells this pass has logged
};

/// Key of a cell in posStartLaderDic.
/// 64-bit so that levels wider than 21,474 columns cannot overflow it.
inline int64_t LadderKey(int i, int j) { return int64_t{i} * 100000 + j; }

// The Level record's fields, layer parsing and the placement helpers the
// generator passes share.
#include "level/level.h"

#include <stdexcept>

#include "engine/core/data_error.h"
#include "engine/core/fields.h"
#include "engine/core/scene.h"
#include "foundation/app_utils.h"
#include "foundation/handler_list.h"

// Connects the stored level record to the objects built from it. The described fields bring in
// settings, layer texts and template paths; Layers turns the texts into grids on first use and
// keeps them. Place and ParentOf then turn a template path and a parent reference into a
// positioned copy, reporting a bad reference by its field name so the faulty entry in the record
// can be found.
GAME_DEFINE_BEHAVIOUR(Level)

void Level::DescribeFields(eng::FieldList<Level>& f) {
  // The strings are the names under which values are described, so they repeat the member names
  // exactly, odd spellings included. Renaming one means renaming the matching entry in the stored
  // records.
  f.add("world", &Level::world).add("level", &Level::level).add("lightColor", &Level::lightColor);
  f.add("sound", &Level::sound).add("cardCharacterIds", &Level::cardCharacterIds).add("time", &Level::time);
  f.add("paralaxBgIndex", &Level::paralaxBgIndex);
  // The layers are loaded as plain text here; parsing waits for Layers.
  f.add("info", &Level::info).add("platform", &Level::platform).add("secret", &Level::secret);
  f.add("water", &Level::water).add("backCol1", &Level::backCol1).add("backCol2", &Level::backCol2);
  f.add("backCol3", &Level::backCol3);
  f.add("cameraXMin", &Level::cameraXMin).add("cameraXMax", &Level::cameraXMax);
  f.add("cameraYMin", &Level::cameraYMin).add("cameraYMax", &Level::cameraYMax).add("inSea", &Level::inSea);

  f.add("brickHeartPrefab", &Level::brickHeartPrefab).add("brickAutoBreakPrefab", &Level::brickAutoBreakPrefab);
  f.add("brickParent", &Level::brickParent);
  f.add("changeDirectPrefab", &Level::changeDirectPrefab).add("changeDirectParent", &Level::changeDirectParent);
  f.add("enemyNamPrefab", &Level::enemyNamPrefab).add("enemyRuaPrefab", &Level::enemyRuaPrefab);
  f.add("enemyRuaAoGiapPrefab", &Level::enemyRuaAoGiapPrefab).add("enemyNhimPrefab", &Level::enemyNhimPrefab);
  f.add("enemyOngPrefab", &Level::enemyOngPrefab).add("enemyNhenPrefab", &Level::enemyNhenPrefab);
  f.add("enemyFlowerPrefab", &Level::enemyFlowerPrefab).add("enemyChongPrefab", &Level::enemyChongPrefab);
  f.add("enemyEchPrefab", &Level::enemyEchPrefab).add("enemyFireFlyPrefab", &Level::enemyFireFlyPrefab);
  f.add("enemyCannonPrefab", &Level::enemyCannonPrefab).add("enemySauPrefab", &Level::enemySauPrefab);
  f.add("enemyNguoiDatPrefab", &Level::enemyNguoiDatPrefab);
  f.add("enemyNguoiTuyetPrefab", &Level::enemyNguoiTuyetPrefab);
  f.add("enemyFallStoneDesertPrefab", &Level::enemyFallStoneDesertPrefab);
  f.add("enemyNuiLuaPrefab", &Level::enemyNuiLuaPrefab).add("enemyCaChimPrefab", &Level::enemyCaChimPrefab);
  f.add("enemyHammerPrefab", &Level::enemyHammerPrefab).add("enemyBomPrefab", &Level::enemyBomPrefab);
  f.add("enemyCaNguaPrefab", &Level::enemyCaNguaPrefab).add("enemyCaDienPrefab", &Level::enemyCaDienPrefab);
  f.add("enemyRuaBienPrefab", &Level::enemyRuaBienPrefab).add("enemyCaBienPrefab", &Level::enemyCaBienPrefab);
  f.add("enemyParent", &Level::enemyParent);
  f.add("flagPrefab", &Level::flagPrefab).add("starPrefab", &Level::starPrefab);
  f.add("ladderPrefab", &Level::ladderPrefab).add("seaPrefab", &Level::seaPrefab);
  f.add("trampolinePrefab", &Level::trampolinePrefab).add("mileStonePrefab", &Level::mileStonePrefab);
  f.add("prefabParent", &Level::prefabParent);
  f.add("onewayPrefab", &Level::onewayPrefab).add("onewayParent", &Level::onewayParent);
  f.add("pinealPrefab", &Level::pinealPrefab).add("pinealParent", &Level::pinealParent);
  f.add("hideLandPrefab", &Level::hideLandPrefab).add("hideLandParent", &Level::hideLandParent);
  f.add("hideLandSprites", &Level::hideLandSprites).add("listBossPrefab", &Level::listBossPrefab);
  f.add("viewBoss", &Level::viewBoss).add("decors", &Level::decors).add("fences", &Level::fences);
  f.add("tutPrefab", &Level::tutPrefab).add("fireStickPrefab", &Level::fireStickPrefab);
  f.add("snowBallPrefab", &Level::snowBallPrefab).add("waterColumnPrefab", &Level::waterColumnPrefab);

  // These references belong to the record's format, though the generator takes coins and bricks
  // from pools instead.
  f.add("coinPrefab", &Level::coinPrefab).add("coinParent", &Level::coinParent);
  f.add("brickCoinPrefab", &Level::brickCoinPrefab).add("brickBreakPrefab", &Level::brickBreakPrefab);
  f.add("clingWallPrefab", &Level::clingWallPrefab).add("clingWallParent", &Level::clingWallParent);
  f.add("enemyReindeedPrefab", &Level::enemyReindeedPrefab);
  f.add("enemyReindeedHornPrefab", &Level::enemyReindeedHornPrefab);
  f.add("enemyWolfPrefb", &Level::enemyWolfPrefb).add("enemyMaPrefab", &Level::enemyMaPrefab);
  f.add("enemyCaBien2Prefab", &Level::enemyCaBien2Prefab).add("magnetPrefab", &Level::magnetPrefab);
  f.add("lavePrefab", &Level::lavePrefab);
}

// Parses the seven texts once and then returns the same object on each call. The reference stays
// valid as long as the level does, but its contents are rewritten by the first call after
// InvalidateLayers, so that call must not happen while a pass is still walking the grids.
const LevelLayers& Level::Layers() {
  if (layersParsed_) return layers_;
  // Set before parsing, so a malformed layer is logged once and not parsed again on each call.
  layersParsed_ = true;
  struct Entry {
    const char* name;
    const std::string* text;
    LayerGrid* grid;
  };
  // Pairs each text with its grid and the name used in the log. A new layer needs a row here as
  // well as its field, or its grid stays empty.
  const Entry entries[] = {
      {"info", &info, &layers_.info},           {"platform", &platform, &layers_.platform},
      {"secret", &secret, &layers_.secret},     {"water", &water, &layers_.water},
      {"backCol1", &backCol1, &layers_.backCol1}, {"backCol2", &backCol2, &layers_.backCol2},
      {"backCol3", &backCol3, &layers_.backCol3},
  };
  // Shared by the loop's turns, because ParseLayer fills it on failure and it is read only then.
  std::string error;
  // A bad layer does not end the loop: ParseLayer has emptied its grid, and the other layers are
  // still read.
  for (const Entry& e : entries) {
    if (!ParseLayer(*e.text, *e.grid, &error))
      AppUtils::LogError("Level " + std::to_string(level) + ": layer " + e.name + " is malformed (" + error +
                         "); the layer is left empty");
  }
  return layers_;
}

Constant::World Level::CurrentWorld() {
  // The handle may hold no level, for example before a first GenMap, hence the fallback to GRASS.
  const Level* l = current.get();
  return l ? l->world : Constant::World::GRASS;
}

bool Level::CurrentWorldIsDark() {
  const Constant::World w = CurrentWorld();
  // Without a current level the world is GRASS, so the answer is false.
  return w == Constant::World::CAVE || w == Constant::World::WATER;
}

eng::GameObject* Level::ParentOf(const eng::ObjectRef& ref) {
  eng::GameObject* p = ref.get();
  // An unset or unresolved reference falls back to the level's own object, so copies still land
  // inside the level.
  return p ? p : &gameObject();
}

eng::GameObject* Level::Place(const std::string& templatePath, const char* field, const eng::ObjectRef& parent,
                              eng::Vec3 position) {
  // Checked before copying, so the message can name the empty field; a path would say nothing
  // here.
  if (templatePath.empty()) throw std::runtime_error(std::string("no template set in ") + field);
  eng::GameObject* copy = nullptr;
  try {
    copy = gameObject().scene()->Instantiate(templatePath, ParentOf(parent));
  } catch (const eng::DataError& e) {
    // The loader's error is passed on with the field name in front, since one template path may be
    // used by several fields. Other exception types go through unchanged.
    throw std::runtime_error(std::string(field) + ": " + e.what());
  }
  // Set after the copy has its parent, so the given world position holds wherever that parent
  // stands.
  copy->SetPosition(position);
  return copy;
}

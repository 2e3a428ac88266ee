// The map generator: turns a level's layer grids into its dynamic objects,
// pass by pass (backgrounds, objects, terrain, secret covers, sea). Each pass
// runs under its own guard: an error (a read outside a grid, a missing
// template) is logged with the level and the pass, ends that pass, and the
// next pass runs; what the failed pass placed stays.
#include <stdexcept>
#include <string>

#include "engine/core/scene.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/app_utils.h"
#include "level/enemy_change_direct.h"
#include "level/hazards/castle_fire.h"
#include "level/hazards/enemy_calls.h"
#include "level/level.h"
#include "level/level_codes.h"
#include "level/level_session.h"
#include "level/object_pool.h"
#include "level/placed_enemy.h"
#include "level/platforms/ladder.h"
#include "level/water/sea_collider.h"
#include "level/water/water_column.h"

namespace lc = levelcodes;
using eng::GameObject;
using eng::Vec3;

namespace {

// Spider scan: b = (row + 3) - dY - 1.5, and -8 when nothing is below.
constexpr float kSpiderNoFloorY = -8.f;
// Jumps a frog makes before it rests.
constexpr int kFrogMaxJumps = 10;
// Secret covers sit in front of the terrain (z toward the camera).
constexpr float kSecretCoverZ = -5.f;
// Water spouts start one second apart, repeating every four columns.
constexpr int kWaterColumnDelayPeriod = 4;

// Looks for a T on the copy and its children. When there is none it throws, which ends the running
// pass in Guarded; the copy itself has already been placed.
template <class T>
T& Require(GameObject* copy, const char* field) {
  T* b = copy->GetBehaviourInChildren<T>();
  if (!b) throw std::runtime_error(std::string(field) + ": the template has no " + T::StaticType().name);
  return *b;
}

// The enemy kinds live above the level library: the generator reaches a
// placed enemy through the interface it implements, or its data fields.
PlacedEnemy& RequireEnemy(GameObject* copy, const char* field) {
  auto* enemy = copy->GetBehaviourInChildren<PlacedEnemy>();
  if (!enemy) throw std::runtime_error(std::string(field) + ": the template has no enemy behaviour");
  return *enemy;
}

// Secret-layer code -> index of its cover picture; -1: keep the template's
// own picture; -2: not a cover code.
constexpr int kKeepSprite = -1, kNoCover = -2;
// Indexes hideLandSprites; the highest result is 40, so a level using each code needs 41 pictures.
// Empty cells (0) fall to the default and get no cover.
int SecretSpriteIndex(int code) {
  switch (code) {
    case 2: return 3;    case 3: return 4;    case 4: return 5;    case 5: return 6;
    case 20: return 7;   case 21: return 8;   case 22: return 9;   case 23: return 10;
    case 26: return 0;   case 27: return 1;   case 37: return 15;  case 39: return 11;
    case 40: return 12;  case 41: return 13;  case 45: return 2;   case 57: return 17;
    case 58: return 18;  case 59: return 14;  case 73: return 21;  case 74: return 22;
    case 75: return 19;  case 76: return 20;  case 78: return 16;  case 91: return 23;
    case 92: return 24;  case 93: return 25;  case 94: return 26;  case 95: return 27;
    case 96: return 28;  case 97: return kKeepSprite;               case 109: return 29;
    case 110: return 30; case 111: return 31; case 112: return 32;  case 115: return 38;
    case 127: return 33; case 128: return 34; case 129: return 35;  case 130: return 36;
    case 131: return 39; case 149: return 40;
    default: return kNoCover;
  }
}

}  // namespace

// Runs one pass and turns a std::exception from it into a log line and a count in failedPasses.
// Clearing reportedMissing_ lets each pass report a missing kind again, under its own name.
template <class Body>
void Level::Guarded(const char* pass, Body&& body) {
  currentPass_ = pass;
  reportedMissing_.clear();
  try {
    body();
  } catch (const std::exception& e) {
    ++failedPasses;
    AppUtils::LogError("Level " + std::to_string(level) + ": " + pass + " pass stopped: " + e.what());
  }
}

// The order of passes matters. The flag comes first because the objects and terrain passes move
// it, and terrain runs after objects, so a FLAG code in the platform grid overrides the position
// taken from the info grid. With ENABLE_GEN_MAP off nothing is placed.
void Level::GenMap() {
  if (!Constant::ENABLE_GEN_MAP) return;
  const int64_t startMs = AppUtils::CurrentTimeMiliseconds();
  failedPasses = 0;
  current.Reset(this);

  const LevelLayers& L = Layers();
  Guarded("flag", [&] {
    flag = Place(flagPrefab, "flagPrefab", prefabParent, {0, 0, 0});
    if (LevelSession::current) LevelSession::current->SetFlag(flag.get());
  });

  struct Background {
    const char* pass;
    const std::string* text;
    const LayerGrid* grid;
  };
  const Background backgrounds[] = {{"backCol1", &backCol1, &L.backCol1},
                                    {"backCol2", &backCol2, &L.backCol2},
                                    {"backCol3", &backCol3, &L.backCol3}};
  for (const Background& bg : backgrounds) {
    // A layer text shorter than kMinLayerTextLength counts as no layer, and its pass is not run.
    if (bg.text->size() < kMinLayerTextLength) continue;
    Guarded(bg.pass, [&] {
      const LayerGrid& arr = *bg.grid;
      for (int i = 0; i < arr.columns(); ++i)
        for (int j = 0, rows = arr.rows(i); j < rows; ++j) {
          if (arr.At(i, j) == 0) continue;
          AddOneWay(arr, i, j);
          AddEnemyChangeDirect(arr, L.backCol1, i, j, true);
        }
    });
  }

  // ObjectsPass guards just its cell loop; the camera limits and the flag's default position are
  // set ahead of that guard.
  if (!info.empty() && !L.info.empty()) ObjectsPass(L);
  if (platform.size() >= kMinLayerTextLength) Guarded("terrain", [&] { TerrainPass(L); });
  if (secret.size() >= kMinLayerTextLength) Guarded("secret", [&] { SecretPass(L); });
  if (water.size() >= kMinLayerTextLength) Guarded("sea", [&] { SeaPass(L); });

  currentPass_ = nullptr;
  AppUtils::Log("Time load level: " + std::to_string(AppUtils::CurrentTimeMiliseconds() - startMs));
}

eng::GameObject* Level::PlaceOrSkip(const std::string& templatePath, const char* field, const eng::ObjectRef& parent,
                                    eng::Vec3 position) {
  // A failed copy costs its own cell here, where a plain Place lets the exception end the whole
  // pass. The result is null in that case.
  try {
    return Place(templatePath, field, parent, position);
  } catch (const std::exception& e) {
    SkipCell(field, e.what());
    return nullptr;
  }
}

void Level::SkipCell(const char* what, const std::string& reason) {
  // One line per pass and kind: a level full of coins with a broken coin
  // template says so once, not once per coin.
  for (const char* seen : reportedMissing_)
    if (std::string(seen) == what) return;
  // Keeps the pointer, not a copy of the text, so what must outlive the pass; the callers here
  // pass string literals.
  reportedMissing_.push_back(what);
  AppUtils::LogError("Level " + std::to_string(level) + ": " + (currentPass_ ? currentPass_ : "generator") +
                     " pass: " + reason + "; its cells stay empty");
}

// --- background passes ------------------------------------------------------

void Level::AddOneWay(const LayerGrid& arr, int i, int j) {
  // piece picks the template and dy the height, y = j - dy. Row 8 spans world y 1 to 2: code 2
  // puts its piece at 2, the cell's top edge, code 28 puts piece 3 at 1.25 and code 29 the same
  // piece at 1.75. Other codes place nothing.
  int piece = -1;
  float dy = 0;
  switch (arr.At(i, j)) {
    case 2: case 3: case 4: case 5: case 44: case 57: case 58: piece = 0; dy = 6.f; break;
    case 101: case 131: piece = 1; dy = 6.5f; break;
    case 97: case 100: piece = 2; dy = 6.5f; break;
    case 28: case 111: piece = 3; dy = 6.75f; break;
    case 29: case 112: piece = 3; dy = 6.25f; break;
    case 64: case 109: piece = 4; dy = 6.25f; break;
    case 65: case 110: piece = 4; dy = 6.75f; break;
    default: return;
  }
  if (static_cast<size_t>(piece) >= onewayPrefab.size())
    throw std::runtime_error("onewayPrefab has no piece " + std::to_string(piece));
  Place(onewayPrefab[piece], "onewayPrefab", onewayParent, {i + 0.5f, j - dy, 0});
}

void Level::PlaceChangeDirect(float x, float y, bool clearAble) {
  GameObject* marker = Place(changeDirectPrefab, "changeDirectPrefab", changeDirectParent, {x, y, 0});
  if (clearAble) Require<EnemyChangeDirect>(marker, "changeDirectPrefab").clearAble = true;
}

// Decides where enemies turn round. Background cells (oneway) get markers at their platform ends;
// terrain cells are tested against four independent rules, so one cell can get several markers.
// Callers pass non-empty cells, so a zero neighbour means the platform stops there.
void Level::AddEnemyChangeDirect(const LayerGrid& arr, const LayerGrid& arrBackCol1, int i, int j, bool oneway) {
  const int last = arr.columns() - 1;
  // Edge columns: a platform that ends at the level's edge turns enemies on itself.
  if ((i == 0 && arr.At(1, j) == 0) || (i == last && arr.At(i - 1, j) == 0)) {
    PlaceChangeDirect(i + 0.5f, j - dY, false);
    return;
  }
  // An edge column whose inner neighbour is filled gets no marker. Past this line i - 1 and i + 1
  // are both inside the grid.
  if (i < 1 || i > last - 1) return;
  const int c = arr.At(i, j);
  if (oneway) {
    // The marker stands one column past the end and one row up: a LEFT_END at (10, 8) gives (9.5,
    // 2.5), the centre of cell (9, 9).
    if (lc::LEFT_END.Has(c)) PlaceChangeDirect(i - 0.5f, j - 5.5f, true);
    else if (lc::RIGHT_END.Has(c)) PlaceChangeDirect(i + 1.5f, j - 5.5f, true);
    return;
  }
  // Keeps the read of row j + 1 inside column i; away from the edge columns the bottom and top
  // rows get no terrain marker.
  if (j < 1 || j > arr.rows(i) - 2) return;
  const int left = arr.At(i - 1, j), right = arr.At(i + 1, j), above = arr.At(i, j + 1);
  if (lc::WALL.Has(c)) PlaceChangeDirect(i + 0.5f, j - dY, false);
  // Marks the two ends of a thorn run, on the topmost thorn: of thorns in columns 4, 5 and 6 only
  // 4 and 6 get a marker, in the cell above them.
  if (lc::THORN.Has(c) && !lc::THORN.Has(above) && (!lc::THORN.Has(left) || !lc::THORN.Has(right)))
    PlaceChangeDirect(i + 0.5f, j - 5.5f, false);
  if (lc::SIDE.Has(c) && (left == 0 || right == 0)) PlaceChangeDirect(i + 0.5f, j - dY, false);
  // A ledge needs three empty cells above it. Exactly one side must be solid, and the first
  // background layer counts as solid, so a ledge that runs on into that background gets no marker.
  // A TOP at (10, 8) with its left solid and its right open gives (11.5, 2.5), just past the drop.
  if (lc::TOP.Has(c) && above == 0 && arr.At(i - 1, j + 1) == 0 && arr.At(i + 1, j + 1) == 0) {
    const bool leftSolid = left != 0 || arrBackCol1.Get(i - 1, j) != 0;
    const bool rightSolid = right != 0 || arrBackCol1.Get(i + 1, j) != 0;
    if (leftSolid && !rightSolid) PlaceChangeDirect(i + 1.5f, j - 5.5f, true);
    else if (rightSolid && !leftSolid) PlaceChangeDirect(i - 0.5f, j - 5.5f, true);
  }
}

// --- objects pass -----------------------------------------------------------

void Level::ObjectsPass(const LevelLayers& L) {
  const LayerGrid& arr = L.info;
  cameraXMax = static_cast<float>(arr.columns());
  cameraYMax = static_cast<float>(arr.rows(0)) - dY - 0.5f;
  // Default spot five columns from the end at height 1, used unless a FLAG code moves the flag
  // later.
  if (GameObject* f = flag.get()) f->SetPosition({static_cast<float>(arr.columns() - 5), 1, 0});
  Guarded("objects", [&] {
    for (int i = 0; i < arr.columns(); ++i)
      for (int j = 0, rows = arr.rows(i); j < rows; ++j) {
        const int code = arr.At(i, j);
        if (code != 0) PlaceObject(L, code, i, j);
        AddLadderFall(arr, i, j);
      }
  });
}

void Level::AddLadderFall(const LayerGrid& arrInfo, int i, int j) {
  if (!lc::FALL_LADDER.Has(arrInfo.At(i, j))) return;
  GameObject* ladder = Place(ladderPrefab, "ladderPrefab", prefabParent, {i + 0.5f, j - 7.f, 0});
  Require<Ladder>(ladder, "ladderPrefab").Init(Ladder::LadderType::FALL, {});
}

void Level::PlaceObject(const LevelLayers& L, int code, int i, int j) {
  // x is the column's centre. Cases that use fi + 1 instead stand on the line between columns i
  // and i + 1, and fj - 6 is the top edge of row j. A case that calls Place or enemy directly ends
  // the objects pass when its template fails; PINEAL, STAR and COIN skip the cell instead.
  const float x = i + 0.5f;
  const float fi = static_cast<float>(i), fj = static_cast<float>(j);
  // The common case: a copy under the enemy parent.
  auto enemy = [&](const std::string& prefab, const char* field, float px, float py) {
    return Place(prefab, field, enemyParent, {px, py, 0});
  };
  switch (code) {
    case lc::FLAG:
      if (GameObject* f = flag.get()) f->SetPosition({x, fj - 2, 0});
      break;
    case lc::START:
      if (GameObject* start = gameObject().scene()->Find("PlayerPos")) start->SetPosition({x, fj - dY, 0});
      break;
    case lc::MILESTONE:
      // The scan goes column by column, so listMileStone is ordered from left to right.
      listMileStone.emplace_back(Place(mileStonePrefab, "mileStonePrefab", prefabParent, {x, fj - dY, 0}));
      break;
    case lc::PINEAL: PlaceOrSkip(pinealPrefab, "pinealPrefab", pinealParent, {x, fj - dY, 0}); break;
    case lc::COIN: {
      // A level without pools, or a pool that gives no coin, loses its coins but keeps the rest of
      // the pass.
      ObjectPool* pools = ObjectPool::INSTANCE.get();
      Coin* coin = pools ? pools->GetCoin({x, fj - dY, 0}) : nullptr;
      if (coin) coin->SetInSea(inSea);
      else SkipCell("coin", "no coin pool to take a coin from");
      break;
    }
    case lc::STAR: PlaceOrSkip(starPrefab, "starPrefab", prefabParent, {x, fj - dY, 0}); break;
    case lc::TRAMPOLINE:
    case lc::TRAMPOLINE_2: enemy(trampolinePrefab, "trampolinePrefab", x, fj - dY); break;
    case lc::ENEMY_THORRY:
    case lc::ENEMY_THORRY_2:
    case lc::ENEMY_THORRY_3: enemy(enemyChongPrefab, "enemyChongPrefab", x, fj - dY); break;
    case lc::ENEMY_NAM:
    case lc::ENEMY_HUOU: enemy(enemyNamPrefab, "enemyNamPrefab", x, fj - 6); break;
    case lc::ENEMY_RUA: enemy(enemyRuaPrefab, "enemyRuaPrefab", x, fj - 6); break;
    case lc::ENEMY_RUA_AO_GIAP: enemy(enemyRuaAoGiapPrefab, "enemyRuaAoGiapPrefab", x, fj - 6); break;
    case lc::ENEMY_NHIM:
    case lc::ENEMY_HUOU_SUNG: enemy(enemyNhimPrefab, "enemyNhimPrefab", x, fj - 6); break;
    case lc::ENEMY_ONG:
    case lc::ENEMY_ONG_2: {
      const float reach = code == lc::ENEMY_ONG ? 10.f : 2.f;  // patrol half-width, units
      GameObject* bee = enemy(enemyOngPrefab, "enemyOngPrefab", x, fj - 6);
      const Vec3 p = bee->position();
      // A bee at x 20.5 gets the route ends 30.5 and 10.5 with reach 10, or 22.5 and 18.5 with
      // reach 2.
      RequireEnemy(bee, "enemyOngPrefab").Init({{p.x + reach, p.y, 0}, {p.x - reach, p.y, 0}});
      break;
    }
    case lc::ENEMY_HOA: enemy(enemyFlowerPrefab, "enemyFlowerPrefab", fi + 1, fj - 8); break;
    case lc::ENEMY_FIRE_FLY_1:
    case lc::ENEMY_FIRE_FLY_2:
    case lc::ENEMY_FIRE_FLY_3: {
      GameObject* fire = enemy(enemyFireFlyPrefab, "enemyFireFlyPrefab", x, fj - 7.5f);
      const Vec3 p = fire->position();
      Require<CastleFire>(fire, "enemyFireFlyPrefab").Init({p.x, p.y}, {p.x, p.y + 10});
      break;
    }
    case lc::ENEMY_RUA_FLY: {
      // Same template as ENEMY_RUA; Fly and a vertical route, two units up and two down, make the
      // difference.
      GameObject* shell = enemy(enemyRuaPrefab, "enemyRuaPrefab", x, fj - 6);
      const Vec3 p = shell->position();
      PlacedEnemy& rua = RequireEnemy(shell, "enemyRuaPrefab");
      rua.Fly();
      rua.Init({{p.x, p.y + 2, 0}, {p.x, p.y - 2, 0}});
      break;
    }
    case lc::BOSS: {
      // Integer division picks the boss: with N levels per world, level N gives index 0 and level
      // 2N gives 1. Levels below N give -1, which throws and ends the objects pass.
      const int index = level / Constant::NUM_LEVEL_IN_WORLD - 1;
      if (index < 0 || static_cast<size_t>(index) >= listBossPrefab.size())
        throw std::runtime_error("listBossPrefab has no boss " + std::to_string(index) + " for level " +
                                 std::to_string(level));
      GameObject* boss = enemy(listBossPrefab[index], "listBossPrefab", x, fj - 6);
      const Vec3 p = boss->position();
      RequireEnemy(boss, "listBossPrefab").Init({{p.x - 9, p.y, 0}, {p.x + 9, p.y, 0}});
      viewBossInstance = enemy(viewBoss, "viewBoss", p.x, p.y);
      hasBoss = true;
      if (LevelSession::current) {
        LevelSession::current->SetViewBoss(viewBossInstance.get());
        LevelSession::current->SetHasBoss(true);
      }
      break;
    }
    case lc::ENEMY_CA_BIEN_2:
    case lc::ENEMY_CA_BIEN: enemy(enemyCaBienPrefab, "enemyCaBienPrefab", x, fj - dY); break;
    case 181: case 182: case 183: case 184: case 185:
      if (!decors.empty()) Place(decors[(code - lc::DECOR_FIRST) % decors.size()], "decors", prefabParent, {x, fj - 7, 0});
      break;
    case lc::ENEMY_NHEN: {
      float bottom = kSpiderNoFloorY;
      // Looks down from two rows below the spider for the first filled cell, water and backgrounds
      // included. A find in row 3 gives bottom -2, one unit above that cell's top edge at -3.
      for (int r = j - 2; r >= 0; --r)
        if (L.platform.Get(i, r) > 0 || L.water.Get(i, r) > 0 || L.backCol1.Get(i, r) > 0 ||
            L.backCol2.Get(i, r) > 0 || L.backCol3.Get(i, r) > 0) {
          bottom = static_cast<float>(r) - 5.f;
          break;
        }
      GameObject* spider = enemy(enemyNhenPrefab, "enemyNhenPrefab", x, fj - 8);
      const Vec3 p = spider->position();
      RequireEnemy(spider, "enemyNhenPrefab").Init({p, {x, bottom, 0}});
      break;
    }
    case lc::ENEMY_ECH_1:
    case lc::ENEMY_ECH_2:
      // The jump limit is written by field name, so renaming that field in the frog's behaviour
      // makes this throw and ends the pass.
      if (!WriteIntField(*enemy(enemyEchPrefab, "enemyEchPrefab", x, fj - dY), "maxNumJump", kFrogMaxJumps))
        throw std::runtime_error("enemyEchPrefab: the template has no maxNumJump");
      break;
    case 202: case 203: case 204:
      // A level without fences falls back to decors, which stand at fj - 7; without either list
      // the cell stays empty.
      if (!fences.empty())
        Place(fences[(code - lc::FENCE_FIRST) % fences.size()], "fences", prefabParent, {x, fj - dY, 0});
      else if (!decors.empty())
        Place(decors[(code - lc::FENCE_FIRST) % decors.size()], "decors", prefabParent, {x, fj - 7, 0});
      break;
    case lc::ENEMY_CANNON: enemy(enemyCannonPrefab, "enemyCannonPrefab", x, fj - dY); break;
    case lc::ENEMY_SAU_DAT: enemy(enemySauPrefab, "enemySauPrefab", x, fj - dY); break;
    case lc::ENEMY_NGUOI_DAT: enemy(enemyNguoiDatPrefab, "enemyNguoiDatPrefab", x, fj - 6); break;
    case lc::ENEMY_NGUOI_TUYET: enemy(enemyNguoiTuyetPrefab, "enemyNguoiTuyetPrefab", x, fj - 6); break;
    case lc::ENEMY_DA_ROI_DESERT:
      enemy(enemyFallStoneDesertPrefab, "enemyFallStoneDesertPrefab", fi + 1, fj - 6);
      break;
    case lc::ENEMY_NUI_LUA: enemy(enemyNuiLuaPrefab, "enemyNuiLuaPrefab", fi + 1, fj - 7); break;
    case lc::ENEMY_CA_BAY: enemy(enemyCaChimPrefab, "enemyCaChimPrefab", x, fj - 8); break;
    case lc::ENEMY_CHO_SOI: enemy(enemyRuaAoGiapPrefab, "enemyRuaAoGiapPrefab", x, fj - dY); break;
    case lc::ENEMY_BUA_TUYET: enemy(enemyHammerPrefab, "enemyHammerPrefab", x, fj - 6); break;
    case lc::ENEMY_CA_NGUA: enemy(enemyCaNguaPrefab, "enemyCaNguaPrefab", x, fj - dY); break;
    case lc::ENEMY_BOM: enemy(enemyBomPrefab, "enemyBomPrefab", x, fj - dY); break;
    case lc::FIRE_STICK_UP:
    case lc::FIRE_STICK_DOWN:
    case lc::FIRE_STICK_LEFT:
    case lc::FIRE_STICK_RIGHT: {
      static constexpr float kRotationDeg[] = {0, 180, -90, 90};  // up, down, left, right
      // The table is indexed by distance from FIRE_STICK_UP, so the four codes must stay
      // consecutive in the order up, down, left, right.
      enemy(fireStickPrefab, "fireStickPrefab", x, fj - dY)->SetLocalRotation(kRotationDeg[code - lc::FIRE_STICK_UP]);
      break;
    }
    case lc::ENEMY_CA_DIEN: {
      // Finds how high the fish goes: the lowest filled row from j + 2 up, or the second highest
      // row of the column when none is found. Water is not among the tested grids, so it does not
      // stop the search. A block in row 12 gives the target y 12 - dY.
      const int top = L.info.rows(i) - 2;
      int t = top;
      for (int r = j + 2; r <= top; ++r)
        if (L.info.At(i, r) > 0 || L.platform.Get(i, r) > 0 || L.backCol1.Get(i, r) > 0 ||
            L.backCol2.Get(i, r) > 0 || L.backCol3.Get(i, r) > 0) {
          t = r;
          break;
        }
      GameObject* fish = enemy(enemyCaDienPrefab, "enemyCaDienPrefab", x, fj - dY);
      RequireEnemy(fish, "enemyCaDienPrefab").Init({fish->position(), {x, t - dY, 0}});
      break;
    }
    case lc::ENEMY_RUA_BIEN: enemy(enemyRuaBienPrefab, "enemyRuaBienPrefab", x, fj - 6); break;
    case lc::SNOW_BALL: enemy(snowBallPrefab, "snowBallPrefab", fi + 1, fj - 6); break;
    case lc::WATER_COLUMN:
      Require<WaterColumn>(enemy(waterColumnPrefab, "waterColumnPrefab", x, fj - 6), "waterColumnPrefab")
          .Init(static_cast<float>(i % kWaterColumnDelayPeriod));
      break;
    case lc::TUTORIAL: Place(tutPrefab, "tutPrefab", prefabParent, {x, fj - 6, 0}); break;
    default: break;
  }
}

// --- terrain, secret and sea passes -------------------------------------------

void Level::TerrainPass(const LevelLayers& L) {
  // Handles the platform codes that become objects; other filled cells still go through the ladder
  // and turn-marker steps at the loop's end.
  const LayerGrid& arr = L.platform;
  for (int i = 0; i < arr.columns(); ++i)
    for (int j = 0, rows = arr.rows(i); j < rows; ++j) {
      const int code = arr.At(i, j);
      if (code == 0) continue;
      const Vec3 at{i + 0.5f, j - dY, 0};
      switch (code) {
        case lc::BRICK_BREAK: {
          ObjectPool* pools = ObjectPool::INSTANCE.get();
          if (!pools || !pools->GetBrickBreak(at)) SkipCell("brickBreak", "no brick pool to take a brick from");
          break;
        }
        case lc::FLAG:
          // Only the height comes from the cell: in a grid of 300 columns a FLAG in row 5 puts the
          // flag at (297, 3).
          if (GameObject* f = flag.get()) f->SetPosition({static_cast<float>(arr.columns() - 3), j - 2.f, 0});
          break;
        case lc::BRICK_COIN:
        case lc::BRICK_COIN_2:
          // A HEART code in the info grid one row above turns the coin brick into a heart brick.
          if (L.info.Get(i, j + 1) == lc::HEART) {
            PlaceOrSkip(brickHeartPrefab, "brickHeartPrefab", brickParent, at);
          } else {
            ObjectPool* pools = ObjectPool::INSTANCE.get();
            if (!pools || !pools->GetBrickCoin(at)) SkipCell("brickCoin", "no coin-brick pool to take a brick from");
          }
          break;
        case lc::BRICK_AUTO_BREAK: PlaceOrSkip(brickAutoBreakPrefab, "brickAutoBreakPrefab", brickParent, at); break;
        case lc::ENEMY_THORRY:
        case lc::ENEMY_THORRY_2:
        case lc::ENEMY_THORRY_3: Place(enemyChongPrefab, "enemyChongPrefab", enemyParent, at); break;
        default: break;
      }
      AddLadder(arr, L.info, i, j);
      AddEnemyChangeDirect(arr, L.backCol1, i, j, false);
    }
}

void Level::SecretPass(const LevelLayers& L) {
  const LayerGrid& arr = L.secret;
  for (int i = 0; i < arr.columns(); ++i)
    for (int j = 0, rows = arr.rows(i); j < rows; ++j) {
      const int index = SecretSpriteIndex(arr.At(i, j));
      if (index == kNoCover) continue;
      // Checked before the copy is made, so a missing picture ends the pass without leaving a
      // cover that shows the wrong one.
      if (index != kKeepSprite && static_cast<size_t>(index) >= hideLandSprites.size())
        throw std::runtime_error("hideLandSprites has no picture " + std::to_string(index));
      GameObject* cover = Place(hideLandPrefab, "hideLandPrefab", hideLandParent, {i + 0.5f, j - dY, kSecretCoverZ});
      if (index == kKeepSprite) continue;
      Require<eng::SpriteRenderer>(cover, "hideLandPrefab").sprite = hideLandSprites[index];
    }
}

void Level::SeaPass(const LevelLayers& L) {
  const LayerGrid& arr = L.water;
  const int columns = arr.columns();
  for (int w = 0; w < columns;) {
    if (!lc::SEA_RUN.Has(arr.At(w, 0))) {
      ++w;
      continue;
    }
    int n = 1;
    while (w + n < columns && lc::SEA_RUN.Has(arr.At(w + n, 0))) ++n;
    // The surface is the lowest SEA_TOP row of the run's first column, or 1 when it has none; the
    // other columns are not looked at.
    int surface = 1;
    for (int r = 0, rows = arr.rows(w); r < rows; ++r)
      if (lc::SEA_TOP.Has(arr.At(w, r))) {
        surface = r;
        break;
      }
    // The zone is centred on the run and half a unit wider on each side.
    GameObject* zone = Place(seaPrefab, "seaPrefab", prefabParent, {w + n / 2.f, -7.5f, 0});
    auto& sea = Require<SeaCollider>(zone, "seaPrefab");
    // A run of columns 10 to 15 (n = 6) is centred on x 13 and 7 wide, so it covers 9.5 to 16.5;
    // with surface row 4 the call is Init(7, 5).
    sea.Init(n + 1, surface + 1);
    // The first column's bottom cell decides for the whole run.
    if (arr.At(w, 0) == lc::SEA_DEADLY) sea.isDead = true;
    // That column was already tested and is not sea, or lies past the last one.
    w += n + 1;  // past the column that ended the run
  }
}

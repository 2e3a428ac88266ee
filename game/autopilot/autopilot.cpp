// Autopilot: reading the level around the hero, planning, swimming, closing
// tutorial panels and pressing the keys.
#include "game/autopilot/autopilot.h"
#include "game/autopilot/boss_tactic.h"
#include "game/autopilot/sea_dodge.h"

#include <algorithm>
#include <string>

#include "enemies/enemy.h"
#include "enemies/enemy_rua.h"
#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "foundation/tags_and_layers.h"
#include "game/autopilot/mover_hints.h"
#include "game/autopilot/thrown_pieces.h"
#include "game/game_scene.h"
#include "game/player/player.h"
#include "game/skills/help_game.h"
#include "level/collectibles/star.h"
#include "level/milestone.h"
#include "level/pipes/pipe.h"
#include "level/platforms/ladder_ob.h"
#include "level/platforms/special_ground.h"
#include "level/platforms/stone.h"
#include "level/water/water_column.h"
#include "progress/game_manager.h"

namespace autopilot {

ENGINE_DEFINE_BEHAVIOUR(Autopilot)

namespace {

/// Below the lowest row of a level the hero is lost (world y; row 0 spans -7..-6).
constexpr float kLevelBottomY = -7.5f;
/// Frames of the current plan checked again between two re-plans.
constexpr int kCheckFrames = 30;
/// Frames between two re-plans while moving platforms are in view.
constexpr int kReplanOnMovers = 4;
/// The most a thrown piece is taken to speed up downwards (units/s^2): more
/// is a bounce or a new throw, not its fall.
constexpr float kMaxPieceFall = 120;
/// Riding a piece this long (s) without getting this much further (units),
/// the hero takes a landing that only mostly holds.
constexpr double kRidePatience = 4;
constexpr float kProgressStep = 0.5f;
/// A pipe's mouth is aimed at this far either side of its middle (units).
constexpr float kMouthHalfWidth = 0.6f;
/// A moving piece is stood on this far in from its ends (units).
constexpr float kMovingEdgeInset = 0.1f;
/// Stars are looked for this many times `lookAhead` ahead of the hero.
constexpr float kStarSight = 1.6f;
/// In water: keep the hero's centre this far under the surface (units).
constexpr float kSwimDepth = 0.8f;

/// Tags of objects that hurt on touch.
bool HurtingTag(const std::string& tag) { return tag == Tag::ENEMY || tag == Tag::BOSS || tag == Tag::WATER; }

/// Behaviours of hazards that carry no hurting tag.
bool HurtingBehaviour(const eng::GameObject& o) {
  if (IsThrownPiece(o)) return true;
  for (const auto& b : o.behaviours()) {
    const std::string& n = b->type().name;
    if (n == "Thorny" || n == "Trap" || n == "CastleFire" || n == "FireStick" || n == "Gear" || n == "GearMove" ||
        n == "FallStone" || n == "RollSnowball" || n == "Snowflake" || n == "DragonFire")
      return true;
  }
  return false;
}

/// Past this many remembered objects the forgotten ones are dropped.
constexpr size_t kKindsKept = 4096;

/// A spout counts as standing unless it has just sunk: it rises after its
/// bottom wait, and the hero needs this long (s) to get past it.
constexpr float kSpoutCrossingTime = 1.5f;

bool SpoutMayRise(const WaterColumn& spout) {
  using S = WaterColumn::WaterColumnState;
  if (spout.state == S::DELAY) return false;
  return !(spout.state == S::IN_BOTTOM && spout.time < spout.timeWaitingInBottom - kSpoutCrossingTime);
}

/// Where a standing spout's water reaches: its trigger (`now`, wherever the
/// spout is in its cycle) moved up to the spout's top position.
eng::Aabb SpoutReach(const WaterColumn& spout, const eng::Aabb& now) {
  const float up = spout.posUp.y - spout.gameObject().position().y;
  return {{now.min.x, now.min.y + up}, {now.max.x, now.max.y + up}};
}

HeroTuning TuningOf(const GameScene& game, const Player& hero) {
  HeroTuning t;
  t.maxVelocityX = hero.maxVelocityX;
  t.runUp = hero.surroundings.inIce ? hero.accelerationUpSpeedXIce : hero.accelerationUpSpeedX;
  t.brake = hero.surroundings.inIce ? hero.accelerationBrakeXIce : hero.accelerationBrakeX;
  t.jumpStanding = hero.velocityY;
  t.jumpRunning = hero.velocityYWhenRun;
  t.ratioTouchJump = hero.ratioTouchJump;
  t.maxFrameUpSpeedJump = hero.maxFrameUpSpeedJump;
  t.gravity = game.gravity;
  t.gravityTouchJump = game.gravityTouchJump;
  t.minVelocityY = game.minVelocityY;
  t.stompRebound = Player::kStompReboundRatio;
  return t;
}

}  // namespace

const Autopilot::Kind& Autopilot::KindOf(const eng::GameObject& o) {
  Kind& k = kinds_[&o];
  if (!k.life.expired() && k.behaviours == o.behaviours().size()) return k;
  if (kinds_.size() > kKindsKept) {
    std::erase_if(kinds_, [&](const auto& e) { return e.first != &o && e.second.life.expired(); });
  }
  Kind& fresh = kinds_[&o];
  fresh.life = o.lifeToken().Watch();
  fresh.behaviours = o.behaviours().size();
  fresh.spout = o.GetBehaviour<WaterColumn>();
  fresh.enemy = o.GetBehaviour<Enemy>();
  fresh.turtle = dynamic_cast<const EnemyRua*>(fresh.enemy);
  fresh.piece = o.GetBehaviour<LadderOb>();
  fresh.spring = o.GetBehaviour<Trampoline>();
  fresh.hurting = HurtingBehaviour(o);
  return fresh;
}

bool Autopilot::IsHazard(const eng::GameObject& o) {
  for (const eng::GameObject* p = &o; p; p = p->parent()) {
    if (HurtingTag(p->tag()) || KindOf(*p).hurting) return true;
    if (p->CompareTag(Tag::PLAYER)) return false;
  }
  return false;
}

void Autopilot::DescribeFields(eng::FieldList<Autopilot>& f) {
  f.add("replanEvery", &Autopilot::replanEvery).add("lookBehind", &Autopilot::lookBehind);
  f.add("lookAhead", &Autopilot::lookAhead).add("lookBelow", &Autopilot::lookBelow);
  f.add("lookAbove", &Autopilot::lookAbove).add("giveUpStarAfter", &Autopilot::giveUpStarAfter);
}

void Autopilot::OnDisable() {
  Press({});
  engine().input().InjectKey(eng::Key::Enter, false);
}

void Autopilot::Press(const FrameKeys& keys) {
  eng::Input& in = engine().input();
  in.InjectKey(eng::Key::Right, keys.right);
  in.InjectKey(eng::Key::Left, keys.left);
  in.InjectKey(eng::Key::Up, keys.jump);
}

void Autopilot::LateUpdate() {
  GameScene* game = GameManager::game;
  Player* hero = game ? game->player.get() : nullptr;
  if (!game || !hero || !hero->controller() || !hero->box()) {
    Press({});
    return;
  }
  if (game->state == GameState::PAUSE || game->state == GameState::READY) {
    Press({});
    CloseTutorial();
    return;
  }
  if (game->state != GameState::PLAY || hero->state == Player::PlayerState::DIE ||
      hero->state == Player::PlayerState::IN_REVIVE) {
    Press({});
    plan_.reset();
    return;
  }
  if (hero->surroundings.inSea) {
    plan_.reset();
    Swim(*game, *hero);
    return;
  }
  // The star to fetch next, or the mouth of the pipe into its room.
  std::optional<eng::Aabb> target;
  const Pipe* way = nullptr;
  if (goal == Goal::Stars) {
    target = NextStar(*game, *hero);
    if (target && (way = PipeTowards(*hero, *target))) {
      const eng::Vec3 mouth = way->gameObject().position();
      target = eng::Aabb{{mouth.x - kMouthHalfWidth, mouth.y}, {mouth.x + kMouthHalfWidth, mouth.y + 1}};
    }
  }
  if (const std::optional<FrameKeys> hint = MoverHint(*hero, way)) {
    plan_.reset();
    Press(*hint);
    return;
  }
  Drive(*game, *hero, target);
}

WorldView Autopilot::ReadWorld(GameScene& game, Player& hero) {
  WorldView w;
  eng::PhysicsWorld& physics = engine().physics();
  const eng::CharacterController& cc = *hero.controller();
  const eng::Vec3 p = hero.gameObject().position();
  // A boss fight, or going back for a star, needs the level behind as well.
  const float behind = fighting_ ? kFightLookBehind : goal == Goal::Stars ? lookAhead : lookBehind;
  const eng::Vec2 lo{p.x - behind, p.y - lookBelow}, hi{p.x + lookAhead, p.y + lookAbove};
  const uint32_t solidMask = cc.platformMask | cc.oneWayPlatformMask;
  hazardCentre_.clear();
  for (eng::Collider* c : physics.OverlapBox((lo + hi) * 0.5f, hi - lo, 0, eng::kAllLayers, true)) {
    eng::GameObject& o = c->gameObject();
    if (&o == &hero.gameObject()) continue;
    const Kind& kind = KindOf(o);
    if (const WaterColumn* spout = kind.spout) {
      if (SpoutMayRise(*spout)) w.hazards.push_back({SpoutReach(*spout, c->bounds()), {}});
      continue;
    }
    const uint32_t bit = 1u << c->layer();
    if (!c->isTrigger() && (bit & solidMask)) {
      SolidBox solid{c->bounds(), (bit & cc.oneWayPlatformMask) != 0 && !(bit & cc.platformMask)};
      if (std::optional<Route> route = RouteOf(kind.piece, w.solids.size())) {
        // Narrower than it is: a landing planned on the very edge of a piece
        // on the move is a landing missed.
        solid.box.min.x += kMovingEdgeInset;
        solid.box.max.x -= kMovingEdgeInset;
        w.routes.push_back(std::move(*route));
      } else if (kind.piece || o.GetBehaviour<Stone>()) {
        // A platform on the move: its speed from where it was a frame ago.
        const eng::Vec2 centre = solid.box.center();
        for (const Seen& last : lastHazardCentre_)
          if (last.what == c) {
            solid.velocity = (centre - last.centre) * (1.f / std::max(engine().clock().deltaTime(), 1e-4f));
            break;
          }
        hazardCentre_.push_back({c, centre, solid.velocity});
      }
      w.solids.push_back(solid);
    } else if (c->isTrigger() && kind.spring) {
      w.springs.push_back({c->bounds(), kind.spring->forceVelocityY});
    } else if (c->isTrigger() && IsHazard(o)) {
      const eng::Vec2 centre = c->bounds().center();
      const float perSecond = 1.f / std::max(engine().clock().deltaTime(), 1e-4f);
      eng::Vec2 v{};
      // A thrown piece falls: how its speed changed since the frame before.
      float fall = 0;
      for (const Seen& last : lastHazardCentre_)
        if (last.what == c) {
          v = (centre - last.centre) * perSecond;
          if (last.velocity.x != 0 || last.velocity.y != 0)
            fall = std::clamp((v.y - last.velocity.y) * perSecond, -kMaxPieceFall, 0.f);
          break;
        }
      hazardCentre_.push_back({c, centre, v});
      // A live enemy says what meeting it does; anything else only hurts.
      const Enemy* enemy = kind.enemy;
      if (enemy) {
        AddCraterBurst(*enemy, w.hazards);
        AddCrusherDrop(*enemy, c->bounds(), w.hazards);
      }
      if (enemy && !enemy->died && !enemy->inert()) {
        // A shell, resting or spinning, is only jumped over: kicked or
        // stopped under the hero's feet it is soon back at his side.
        const EnemyRua* turtle = kind.turtle;
        const bool shell = turtle && turtle->inShell;
        Foe foe{c->bounds(), v, !enemy->StompHurts() && !shell, !enemy->SideTouchHurts() && !shell, turtle && !shell};
        ReadBoss(*enemy, foe, w);
        w.foes.push_back(foe);
      } else {
        w.hazards.push_back({c->bounds(), v});
        w.hazards.back().fall = fall;
      }
    }
  }
  lastHazardCentre_.swap(hazardCentre_);
  w.killY = std::min(kLevelBottomY, hero.box()->bounds().min.y - lookBelow);
  if (const eng::GameObject* flag = game.FlagObject()) {
    if (const auto* box = flag->GetBehaviour<eng::BoxCollider>()) w.goal = box->bounds();
    else w.goal = {{flag->position().x, -1e9f}, {flag->position().x + 1e9f, 1e9f}};
  }
  EndFightView(w);
  fighting_ = w.fight;
  return w;
}

void Autopilot::Drive(GameScene& game, Player& hero, const std::optional<eng::Aabb>& target) {
  WorldView world = ReadWorld(game, hero);
  world.target = target;
  // Waiting on a piece for a landing that is sure to hold: after a while,
  // one that holds five times in six will do.
  const double now = engine().clock().time();
  const float x = hero.gameObject().position().x;
  if (x > furthestX_ + kProgressStep || !hero.surroundings.inLadder) {
    furthestX_ = std::max(furthestX_, x);
    furthestSince_ = now;
  }
  if (now - furthestSince_ > kRidePatience) world.sureLandings = false;
  const HeroTuning tuning = TuningOf(game, hero);
  HeroState s;
  s.box = hero.box()->bounds();
  s.velocity = {hero.velocity.x, hero.velocity.y};
  s.grounded = hero.isGrounded();
  s.touchJump = hero.jump.isTouchJump;
  s.liftSteps = hero.jump.numFrameUpSpeedJump;
  s.jumpVelocity = hero.jump.jumpVelocityY;
  s.jumpHeldBefore = engine().input().Held(eng::Key::Up);
  s.releasePending = engine().input().ReleasedSinceStep(eng::Key::Up);
  s.falling = hero.jump.isFall;
  s.time = engine().clock().time();
  s.fixedTime = engine().clock().fixedTime();

  std::optional<Plan> current;
  if (plan_) current = plan_->Shifted(planAge_);
  // Among moving platforms a plan ages faster: those off a known route are
  // only guessed from their last frame's speed, and a rider's landing is
  // a matter of a frame.
  const bool platformsMove =
      !world.routes.empty() || std::any_of(world.solids.begin(), world.solids.end(), [](const SolidBox& b) {
        return b.velocity.x != 0 || b.velocity.y != 0;
      });
  bool replan = !current || planAge_ >= (platformsMove ? kReplanOnMovers : replanEvery);
  if (!replan && platformsMove) {
    // A platform's path is only guessed from its last frame: the whole plan
    // is checked again, since where it lands may have moved away.
    replan = !Evaluate(s, *current, tuning, world).safe;
  } else if (!replan) {
    // Between re-plans only the near future is checked again: what lies
    // further was safe when the plan was made and is looked at afresh at
    // the next re-plan, long before the hero gets there.
    const Outcome o = Evaluate(s, *current, tuning, world, kCheckFrames);
    replan = !o.reachesGoal && o.framesSurvived < kCheckFrames;
  }
  if (replan) {
    plan_ = ChoosePlan(s, current ? &*current : nullptr, tuning, world);
    planAge_ = 0;
    ++replans_;
  }
  Press(plan_->At(planAge_));
  ++planAge_;
}

void Autopilot::Swim(GameScene& game, Player& hero) {
  eng::PhysicsWorld& physics = engine().physics();
  SwimSituation s;
  s.hero = hero.box()->bounds();
  s.heroVelocity = {hero.velocity.x, hero.velocity.y};
  s.surface = s.hero.max.y + 1;
  for (eng::Collider* c : physics.OverlapPoint(s.hero.center(), eng::kAllLayers, true))
    if (c->gameObject().CompareTag(Tag::SEA_COLLIDER)) s.surface = c->bounds().max.y;
  // A wall ahead at the hero's height: rise over it.
  s.wallAhead = physics.Raycast(s.hero.center(), {1, 0}, s.hero.extents().x + 1.5f, hero.controller()->platformMask)
                    .has_value();
  s.strokeHeld = engine().input().Held(eng::Key::Up);
  const WorldView world = ReadWorld(game, hero);
  s.threats = world.hazards;
  for (const Foe& f : world.foes) s.threats.push_back({f.box, f.velocity});
  if (goal == Goal::Stars) s.target = NextStar(game, hero);
  Press(SwimKeys(s));
}

void Autopilot::ListTutorials() {
  GameScene* game = GameManager::game;
  const void* scene = &engine().activeScene();
  const void* level = game ? static_cast<const void*>(game->obLevel.get()) : nullptr;
  if (scene == tutorialsScene_ && level == tutorialsLevel_) return;
  tutorialsScene_ = scene;
  tutorialsLevel_ = level;
  tutorials_.clear();
  stars_.clear();
  givenUp_.clear();
  targetStar_ = nullptr;
  engine().activeScene().ForEach([&](eng::GameObject& o) {
    if (o.GetBehaviour<TutMileStone>() || o.GetBehaviour<HelpGame>()) tutorials_.emplace_back(&o);
    if (o.GetBehaviour<Star>()) stars_.emplace_back(&o);
  });
}

std::optional<eng::Aabb> Autopilot::NextStar(const GameScene& game, const Player& hero) {
  ListTutorials();
  const eng::Vec3 p = hero.gameObject().position();
  const double now = engine().clock().time();
  const eng::GameObject* nearest = nullptr;
  eng::Aabb box;
  float nearestDistance = 1e30f;
  for (const eng::ObjectHandle& h : stars_) {
    const eng::GameObject* o = h.get();
    if (!o || !o->activeInHierarchy()) continue;
    const Star* star = o->GetBehaviour<Star>();
    const auto* collider = o->GetBehaviour<eng::Collider>();
    if (!star || !collider || !star->CanCollect()) continue;
    const std::vector<int>& taken = game.GetListStarCollectedId();
    if (std::find(taken.begin(), taken.end(), star->id) != taken.end()) continue;
    if (std::find(givenUp_.begin(), givenUp_.end(), o) != givenUp_.end()) continue;
    const eng::Aabb b = collider->bounds();
    // Within a screen and a half ahead (one seen early keeps the hero up on
    // the ledges that lead to it) and a screen back.
    const float dx = b.center().x - p.x;
    if (dx > kStarSight * lookAhead || dx < -2 * lookAhead) continue;
    const float d = std::abs(dx) + 0.5f * std::abs(b.center().y - p.y);
    if (d < nearestDistance) {
      nearestDistance = d;
      nearest = o;
      box = b;
    }
  }
  if (nearest != targetStar_) {
    targetStar_ = nearest;
    targetSince_ = now;
  }
  if (!nearest) return std::nullopt;
  if (now - targetSince_ > giveUpStarAfter) {
    givenUp_.push_back(nearest);
    targetStar_ = nullptr;
    return std::nullopt;
  }
  return box;
}

bool Autopilot::CloseTutorial() {
  ListTutorials();
  bool shown = false;
  for (const eng::ObjectHandle& h : tutorials_) {
    const eng::GameObject* o = h.get();
    if (!o || !o->activeInHierarchy()) continue;
    if (const auto* tut = o->GetBehaviour<TutMileStone>()) shown = tut->panelShown();
    // The first-time help pages turn the same way.
    if (o->GetBehaviour<HelpGame>()) shown = true;
    if (shown) break;
  }
  // Down in one frame, up in the next, as a keyboard player taps it: the
  // panel closes on the release.
  eng::Input& in = engine().input();
  in.InjectKey(eng::Key::Enter, shown && !in.Held(eng::Key::Enter));
  return shown;
}

}  // namespace autopilot

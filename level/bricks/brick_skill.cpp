// BrickSkill (see the header).
#include "level/bricks/brick_skill.h"

#include <cmath>

#include "engine/core/data_error.h"
#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_system.h"
#include "foundation/app_utils.h"
#include "foundation/handler_list.h"
#include "level/collectibles/character_card.h"
#include "level/level.h"
#include "level/level_hero.h"
#include "level/level_session.h"
#include "level/skill_item.h"

// Runs the item block from its fresh look to its spent one. The first head hit marks it used,
// changes the picture and starts ReleaseRoutine, which waits for the level to run and then calls
// ReleaseOne once, or repeatedly with showMuch. The used flag is never cleared here, so a block
// has one release routine at most. What comes out depends on skillType, which ReleaseOne itself
// may change.
GAME_DEFINE_BEHAVIOUR(BrickSkill)

void BrickSkill::DescribeFields(eng::FieldList<BrickSkill>& f) {
  f.add("skillType", &BrickSkill::skillType)
      .add("normalBlock", &BrickSkill::normalBlock)
      .add("disableBlock", &BrickSkill::disableBlock)
      .add("skillPrefab", &BrickSkill::skillPrefab)
      .add("enemyPrefab", &BrickSkill::enemyPrefab)
      .add("showMuch", &BrickSkill::showMuch)
      .add("used", &BrickSkill::used)
      .add("guildSkill", &BrickSkill::guildSkill);
}

void BrickSkill::OnEnable() {
  BaseBrick::OnEnable();
  // A spent block that is enabled again keeps its spent picture and does not shine.
  if (used) return;
  if (renderer() && !normalBlock.empty()) renderer()->sprite = normalBlock;
  StartShine();
}

void BrickSkill::Start() {
  BaseBrick::Start();
  // An unknown code is reported once here. The block can still be hit and scores, but ReleaseOne
  // then refuses to place anything.
  validType_ = IsKnownSkillType(skillType);
  if (!validType_)
    AppUtils::LogError("BrickSkill at (" + std::to_string(gameObject().position().x) + ", " +
                       std::to_string(gameObject().position().y) + "): skill code " +
                       std::to_string(static_cast<int>(skillType)) + " is no skill; the block gives nothing");
}

void BrickSkill::HaveEventHandlerShowHindenBlock() {
  // A block with a guide item ignores the general reveal and appears only when the head finds it.
  if (!used && !guildSkill) HandlerShowHidden();
}

void BrickSkill::HandlerPlayerHeadCollision(LevelHero&) {
  if (used) return;
  // Set first, since every later hit is turned away by this flag alone.
  used = true;
  if (eng::GameObject* guide = guildSkill.get()) gameObject().scene()->Destroy(guide);
  guildSkill.target.Reset();
  // A hidden block the head finds shows itself: an item out of thin air,
  // from a block nobody can see, would look like a fault.
  HandlerShowHidden();
  MoveBrick();
  if (renderer() && !disableBlock.empty()) renderer()->sprite = disableBlock;
  StopShine();
  StartRoutine(ReleaseRoutine());
  if (LevelSession* game = LevelSession::current) game->UpdateScoreAndAddScoreUp(score, gameObject().position());
  UnlinkSideNeighbours();
}

// ReleaseOne stands first in the test, so one item is tried even without showMuch. With showMuch
// the loop runs until a release fails, and it pauses whenever the level is not running.
eng::Routine BrickSkill::ReleaseRoutine() {
  bool first = true;
  while (true) {
    while (!(LevelSession::current && LevelSession::current->LevelRunning()))
      co_await eng::WaitSeconds(kReleaseStep);
    if (!ReleaseOne(first) || !showMuch) co_return;
    first = false;
    co_await eng::WaitSeconds(kReleaseStep);
  }
}

// Returning false ends the routine for good, so it is kept for cases where another try would fail
// too: a bad code, no template, or a template that cannot be loaded.
bool BrickSkill::ReleaseOne(bool first) {
  if (!validType_) return false;
  eng::Scene& scene = *gameObject().scene();
  const std::string& prefab = skillType == SkillType::POISON ? enemyPrefab : skillPrefab;
  if (prefab.empty()) return false;
  eng::GameObject* copy = nullptr;
  try {
    // The copy becomes a child of the block, so the zero local position below puts it at the
    // block's centre.
    copy = scene.Instantiate(prefab, &gameObject());
  } catch (const eng::DataError& e) {
    AppUtils::LogError(std::string("BrickSkill: cannot release its item: ") + e.what());
    return false;
  }
  copy->SetLocalPosition({0, 0, 0});
  ++released_;
  // A creature returns early and so keeps its template's scale; the steps below are for items and
  // cards.
  if (skillType == SkillType::POISON) {
    // It climbs out onto the block, where it walks off like any creature.
    engine().tweens().MoveY(copy, kPoisonRise, kReleaseStep, eng::Space::Local);
    return true;
  }
  copy->SetLocalScale({1, 1, 1});
  if (skillType == SkillType::BIG) {
    LevelHero* hero = LevelSession::current ? LevelSession::current->Hero() : nullptr;
    // Written to the field, not to a local, so a showMuch block stays on bullets from then on,
    // even if the hero shrinks. The template was already chosen and is the same for both types.
    if (hero && hero->IsBig()) skillType = SkillType::BULLET;
  }
  if (auto* card = copy->GetBehaviour<CharacterCard>()) {
    const Level* level = Level::current.get();
    // The level's first card id wins over the one set in the template, which serves only when the
    // level lists none.
    const auto id = level && !level->cardCharacterIds.empty()
                        ? static_cast<Constant::CharacterId>(level->cardCharacterIds.front())
                        : card->characterId;
    card->SetCharacterCard(id);
    card->ShowCharacterCard();
    return true;
  }
  if (auto* item = copy->GetBehaviourInChildren<SkillItem>()) item->Show(skillType, first);
  else AppUtils::LogError("BrickSkill: the item " + prefab + " has no skill behaviour");
  // Still true when the behaviour is missing: the copy exists and has been counted.
  return true;
}

// ItemLevel: the button's look from the stored progress, the tap, and the
// snap of the map to the level the player is at.
#include "scenes/select_level/item_level.h"

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/tween/tween_system.h"
#include "foundation/handler_list.h"
#include "game/scene_links.h"
#include "progress/game_manager.h"
#include "scenes/scene_widgets.h"
#include "scenes/select_level/select_level_scene.h"
#include "ui/dialog/toast.h"
#include "ui/localization/localization.h"
#include "ui/widgets/base_button.h"
#include "ui/widgets/view_3_star.h"

GAME_DEFINE_BEHAVIOUR(ItemLevel)

namespace w = scene_widgets;

void ItemLevel::DescribeFields(eng::FieldList<ItemLevel>& f) {
  f.add("textLevel", &ItemLevel::textLevel)
      .add("view3Star", &ItemLevel::view3Star)
      .add("btnLevel", &ItemLevel::btnLevel)
      .add("level", &ItemLevel::level)
      .add("body", &ItemLevel::body)
      .add("iconLevel", &ItemLevel::iconLevel)
      .add("iconSpriteLock", &ItemLevel::iconSpriteLock)
      .add("iconSpritePassed", &ItemLevel::iconSpritePassed)
      .add("iconSpriteLastUnlock", &ItemLevel::iconSpriteLastUnlock)
      .add("levelType", &ItemLevel::levelType)
      .add("youAreHear", &ItemLevel::youAreHear)
      .add("iconUnlock", &ItemLevel::iconUnlock);
}

eng::GameObject* ItemLevel::button() const { return btnLevel ? btnLevel.get() : &gameObject(); }

void ItemLevel::OnCreate() {
  const bool unlock = GameManager::GetLastLevelUnlock(Constant::Mode::NORMAL) >= level &&
                      SceneLinks::LevelShips(engine(), level);
  Display(level, unlock, GameManager::GetNumStar(Constant::Mode::NORMAL, level));
}

void ItemLevel::Display(int levelNumber, bool unlock, int numStar) {
  unlock_ = unlock;
  if (auto* stars = view3Star ? view3Star->GetBehaviour<View3Star>() : nullptr) stars->SetStar(numStar, false);
  w::SetText(textLevel.get(), GameManager::GetTextWorld(levelNumber));
  // The last unlocked level is the one that does ship: the next one to play.
  const bool last = unlock && levelNumber == SelectLevelScene::LastPlayableLevel(engine());
  w::SetPicture(iconLevel.get(), !unlock ? iconSpriteLock : last ? iconSpriteLastUnlock : iconSpritePassed);
  w::SetActive(body.get(), unlock);
  w::SetActive(iconUnlock.get(), !unlock);
  w::SetActive(view3Star.get(), unlock);
  if (auto* b = button()->GetBehaviour<BaseButton>()) b->soundButton = unlock ? kSoundClick : kSoundLocked;
}

void ItemLevel::Start() {
  // Here, not at creation: the button on a child object is made after this one.
  w::WireClick(button(), [this] { OnTap(); });
  SelectLevelScene* scene = SelectLevelScene::selectLevelScene;
  const bool here = level == SelectLevelScene::LevelPlayerIsAt(engine());
  if (here && scene) scene->SnapToLevel(*this);
  w::SetActive(textLevel.get(), !here);
  if (eng::GameObject* marker = youAreHear.get()) {
    marker->SetActive(here);
    // Above every other button: the marker stands out of its own one.
    if (here && scene && scene->youAreHearParent) w::MoveKeepingPlace(marker, scene->youAreHearParent.get());
  }
}

void ItemLevel::OnTap() {
  SelectLevelScene* scene = SelectLevelScene::selectLevelScene;
  if (!unlock_ || !scene || scene->gotoGame) return;
  if (level > GameManager::GetMaxLevel()) {
    Toast::Create(Localization::GetTerm("comming_soon_in_few_day"))->Show();
    return;
  }
  scene->Focus(this);
  eng::GameObject* pressed = body ? body.get() : &gameObject();
  press_.Kill();
  press_ = engine().tweens().Scale(pressed, kPressScale, kPressSeconds).SetUnscaled().OnComplete([this, scene] {
    // A second quick tap elsewhere finishes its press after the first one started.
    if (scene->gotoGame) return;
    GameManager::selectedLevel = level;
    scene->GoToGame(*this);
  });
}

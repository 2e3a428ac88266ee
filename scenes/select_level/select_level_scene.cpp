// SelectLevelScene: creation, the texts, the buttons, the snap to the
// player's level, the keyboard focus and the way into a level.
#include "scenes/select_level/select_level_scene.h"

#include <algorithm>

#include "audio/sound_manager.h"
#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "foundation/events.h"
#include "foundation/handler_list.h"
#include "game/scene_links.h"
#include "progress/cs_log_event.h"
#include "progress/game_manager.h"
#include "scenes/home/home_scene.h"
#include "scenes/my_scene_manager.h"
#include "scenes/scene_widgets.h"
#include "scenes/select_level/circle_zoom_view.h"
#include "scenes/select_level/item_level.h"
#include "ui/dialog/dialog_manager.h"
#include "ui/dialog/dialog_view_common.h"
#include "ui/dialog_services.h"
#include "ui/localization/localization.h"
#include "ui/localization/text_case.h"

GAME_DEFINE_BEHAVIOUR(SelectLevelScene)

namespace w = scene_widgets;

// The strings are the keys under which scene data fills the references, so renaming one breaks its
// link to that data.
void SelectLevelScene::DescribeFields(eng::FieldList<SelectLevelScene>& f) {
  f.add("btnBack", &SelectLevelScene::btnBack)
      .add("btnShop", &SelectLevelScene::btnShop)
      .add("btnShopCharacter", &SelectLevelScene::btnShopCharacter)
      .add("btnShopBullet", &SelectLevelScene::btnShopBullet)
      .add("spriteBgs", &SelectLevelScene::spriteBgs)
      .add("textNumLevel", &SelectLevelScene::textNumLevel)
      .add("textNumStar", &SelectLevelScene::textNumStar)
      .add("scrollView", &SelectLevelScene::scrollView)
      .add("contentPanel", &SelectLevelScene::contentPanel)
      .add("youAreHearParent", &SelectLevelScene::youAreHearParent)
      .add("viewCircleZoom", &SelectLevelScene::viewCircleZoom)
      .add("focusRing", &SelectLevelScene::focusRing)
      .add("textWorlds", &SelectLevelScene::textWorlds);
}

void SelectLevelScene::DescribeHandlers(HandlerList<SelectLevelScene>& h) {
  h.Event(EventConst::UPDATE_LANGUAGE, &SelectLevelScene::OnLanguage);
}

// SceneLinks does the search; this passes in the test of whether level n ships with the game, so
// an unlocked level without a template is not returned.
int SelectLevelScene::LastPlayableLevel(eng::Engine& engine) {
  return SceneLinks::LastUnlockedLevel([&engine](int n) { return SceneLinks::LevelShips(engine, n); });
}

// The stored place is held within 1 and the last playable level: with 9 playable, 12 becomes 9 and
// 0 becomes 1. When nothing is playable the answer is 1, decided before std::clamp, which needs
// its low bound not to exceed its high one.
int SelectLevelScene::LevelPlayerIsAt(eng::Engine& engine) {
  const int here = GameManager::GetLevelPlayerAreHere(Constant::Mode::NORMAL);
  const int last = LastPlayableLevel(engine);
  return last > 0 ? std::clamp(here, 1, last) : 1;
}

// WorldName takes a level number, not a world index, so the index is turned into the first level
// of its world: index 0 gives level 1.
std::string SelectLevelScene::WorldTitle(int worldIndex) {
  return SceneLinks::WorldName(worldIndex * Constant::NUM_LEVEL_IN_WORLD + 1);
}

// Null when the reference is unset or its object has no CircleZoomView; callers test for it, so
// the map also works without the iris.
CircleZoomView* SelectLevelScene::iris() const {
  return viewCircleZoom ? viewCircleZoom->GetBehaviour<CircleZoomView>() : nullptr;
}

eng::ScrollView* SelectLevelScene::scroll() const {
  return scrollView ? scrollView->GetBehaviour<eng::ScrollView>() : nullptr;
}

void SelectLevelScene::OnCreate() {
  MyBaseScene::OnCreate();
  selectLevelScene = this;
  // The map shows the normal mode only, whatever mode the player came from.
  GameManager::selectedMode = Constant::Mode::NORMAL;
  ShowTexts();
  MySceneManager* scenes = MySceneManager::Instance();
  CircleZoomView* circle = iris();
  // The circle starts hidden. Cover comes after this line, and only when a level was just left, so
  // the hide cannot undo it; SnapToLevel then opens the circle.
  if (circle) circle->gameObject().SetActive(false);
  if (circle && scenes && scenes->oldScene == EScene::GAME) circle->Cover();
}

void SelectLevelScene::OnDestroying() {
  // Cleared only while it still points here: if another map has registered itself in its own
  // OnCreate, that pointer must survive this one's end.
  if (selectLevelScene == this) selectLevelScene = nullptr;
}

// Runs on creation and again on every language change, so whatever depends on the language has to
// be built here, not in Start.
void SelectLevelScene::ShowTexts() {
  w::SetText(textNumStar.get(), std::to_string(GameManager::GetTotalStar(Constant::Mode::NORMAL)) + "/" +
                                    std::to_string(GameManager::GetMaxStar()));
  // The newest level the game has for the player, not a count of levels yet to come.
  int newest = 1;
  // Searches downwards and stops at the first level that ships: with a maximum of 60 and templates
  // up to 45, newest becomes 45. Level 1 is the fallback and is not tested.
  for (int n = GameManager::GetMaxLevel(); n > 1; --n)
    if (SceneLinks::LevelShips(engine(), n)) {
      newest = n;
      break;
    }
  w::SetText(textNumLevel.get(),
             ToUpperUtf8(Localization::FormatTerm("level_is_available", GameManager::GetTextWorld(newest))));
  // A title's place in textWorlds is its world index, so the order of the list matters.
  for (size_t i = 0; i < textWorlds.size(); ++i) w::SetText(textWorlds[i].get(), WorldTitle(static_cast<int>(i)));
}

void SelectLevelScene::Start() {
  SoundManager::PlayMusic(ESound::MUSIC_GAME_1);
  WireButtons();
  DialogServices::Ads().HideBanner();
  SendMessage(CSLogEvent::InView(kViewName));
  // The buttons are collected from the whole scene and then sorted by level, because MoveFocus
  // treats neighbours in items_ as neighbouring levels. Until this has run the list is empty:
  // ItemOf finds nothing and MoveFocus does nothing.
  items_.clear();
  gameObject().scene()->ForEach([this](eng::GameObject& o) {
    if (auto* item = o.GetBehaviour<ItemLevel>()) items_.push_back(item);
  });
  std::sort(items_.begin(), items_.end(), [](const ItemLevel* a, const ItemLevel* b) { return a->level < b->level; });
}

void SelectLevelScene::WireButtons() {
  w::WireClick(btnBack.get(), [this] { OnBackClick(); });
  const auto& openShop = HomeScene::features.openShop;
  // Whether a shop can be opened is decided once, here: without the hook the button is disabled.
  // The click handler keeps its own copies of view and click, since it runs long after this lambda
  // is gone, and reads the hook anew from HomeScene.
  auto shop = [this, &openShop](eng::GameObject* button, int view, const char* click) {
    if (!openShop) {
      w::SetEnabled(button, false);
      return;
    }
    w::WireClick(button, [this, view, click] {
      SendMessage(CSLogEvent::ClickView(kViewName, click));
      HomeScene::features.openShop(view);
    });
  };
  shop(btnShop.get(), -1, "ButtonShop");
  shop(btnShopCharacter.get(), 1, "ButtonShopCharacter");
  shop(btnShopBullet.get(), 2, "ButtonShopBullet");
}

void SelectLevelScene::OnBackClick() {
  // Once a level is starting, Back is ignored; otherwise the change to the home scene would
  // compete with the one ZoomIntoLevel is about to make.
  if (gotoGame) return;
  SendMessage(CSLogEvent::ClickView(kViewName, "ButtonBack"));
  if (MySceneManager* scenes = MySceneManager::Instance()) scenes->ChangeScene(EScene::HOME);
}

ItemLevel* SelectLevelScene::ItemOf(int level) const {
  for (ItemLevel* item : items_)
    if (item->level == level) return item;
  return nullptr;
}

// --- the map's place ------------------------------------------------------------------

void SelectLevelScene::SnapToLevel(ItemLevel& item) {
  if (eng::ScrollView* view = scroll())
    if (auto* rect = item.gameObject().GetBehaviour<eng::UiRect>()) view->CenterOn(*rect);
  Focus(&item);
  MySceneManager* scenes = MySceneManager::Instance();
  // The iris opens only on a return from somewhere other than home. The map and the focus ring are
  // already placed by now, so leaving here skips just the effect.
  if (!scenes || scenes->oldScene == EScene::HOME) return;
  if (CircleZoomView* circle = iris()) {
    circle->SetTarget(item.button());
    circle->ZoomOut(true);
    // An earlier hide still waiting would switch the circle off in the middle of this opening, so
    // it is stopped before a new one starts.
    StopRoutine(hideIris_);
    hideIris_ = StartRoutine(HideIrisLater());
  }
}

eng::Routine SelectLevelScene::HideIrisLater() {
  co_await eng::WaitSecondsRealtime(kHideIrisSeconds);
  // The circle is looked up again after the wait instead of being held as a pointer across it.
  if (CircleZoomView* circle = iris()) circle->gameObject().SetActive(false);
}

void SelectLevelScene::Focus(ItemLevel* item) {
  focused_ = item;
  eng::GameObject* ring = focusRing.get();
  if (!ring) return;
  // No item means no focus: the ring is hidden, and Enter or Space has nothing to start.
  if (!item) {
    ring->SetActive(false);
    return;
  }
  ring->SetActive(true);
  // The ring is a child of the button it marks, drawn round it.
  ring->SetParent(item->button());
  if (auto* rect = ring->GetBehaviour<eng::UiRect>()) {
    // Both anchors at the parent's middle and a zero offset centre the ring on its new button,
    // whatever place it had under the previous one.
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    rect->anchoredPosition = {0, 0};
  }
}

void SelectLevelScene::MoveFocus(int step) {
  if (items_.empty()) return;
  int index = 0;
  // Without a focus the index stays 0, so the first key press picks the first level in either
  // direction. The clamp stops at the ends without wrapping: from index 14 of 15, a step right
  // gives 14 again, and the function returns below.
  if (focused_) index = static_cast<int>(std::find(items_.begin(), items_.end(), focused_) - items_.begin()) + step;
  index = std::clamp(index, 0, static_cast<int>(items_.size()) - 1);
  ItemLevel* next = items_[static_cast<size_t>(index)];
  if (next == focused_) return;
  Focus(next);
  // Keep the focused level in view: the map follows once it nears an edge.
  eng::ScrollView* view = scroll();
  auto* rect = next->gameObject().GetBehaviour<eng::UiRect>();
  if (!view || !rect) return;
  const eng::PixelRect r = engine().ui().RectOf(*rect);
  const eng::PixelRect v = engine().ui().RectOf(*view->gameObject().GetBehaviour<eng::UiRect>());
  // The margin is 15% of the viewport's width on each side. With a viewport from 0 to 1000, a
  // button spanning 800 to 900 passes 850 and the map centres on it; one spanning 400 to 500
  // leaves the map still.
  const float margin = v.w * 0.15f;
  if (r.x < v.x + margin || r.x + r.w > v.x + v.w - margin) view->CenterOn(*rect);
}

// --- into a level --------------------------------------------------------------------------

void SelectLevelScene::GoToGame(ItemLevel& item) {
  if (gotoGame) return;
  // Set before the routine starts, so a second tap during the press and the zoom finds it set;
  // Back and the keys are held off by it too.
  gotoGame = true;
  StartRoutine(ZoomIntoLevel(&item));
}

eng::Routine SelectLevelScene::ZoomIntoLevel(ItemLevel* item) {
  co_await eng::WaitSecondsRealtime(kBeforeIrisSeconds);
  // The hide left over from SnapToLevel could fall into this zoom and switch the circle off, so it
  // has to go first.
  StopRoutine(hideIris_);
  if (CircleZoomView* circle = iris()) {
    circle->SetTarget(item->button());
    circle->ZoomIn(true);
  }
  // Together with the pause before the iris, the scene changes about 1.5 s after the call. Only
  // the mode is set here, not GameManager::selectedLevel.
  co_await eng::WaitSecondsRealtime(kIrisSeconds);
  GameManager::selectedMode = Constant::Mode::NORMAL;
  if (MySceneManager* scenes = MySceneManager::Instance()) scenes->ChangeScene(EScene::GAME);
}

void SelectLevelScene::Update() {
  const eng::Input& in = engine().input();
  // Keys belong to an open dialog first, and a level being started takes none, so the focus cannot
  // move off the button the iris closes on.
  if (DialogManager::showingDialog || DialogViewCommon::AnyOpenView() || gotoGame) return;
  if (in.Pressed(eng::Key::Escape) || in.Pressed(eng::Key::Menu)) {
    OnBackClick();
    return;
  }
  if (in.Pressed(eng::Key::Right)) MoveFocus(1);
  if (in.Pressed(eng::Key::Left)) MoveFocus(-1);
  // Goes through the button's own OnTap, so a key press follows the same path as a finger, locked
  // levels included.
  if ((in.Pressed(eng::Key::Enter) || in.Pressed(eng::Key::Space)) && focused_) focused_->OnTap();
}

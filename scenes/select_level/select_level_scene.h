// SelectLevelScene: the level-select map. The three worlds lie side by side
// on one strip that the player drags (with a coast after the finger lifts)
// or walks through with the keyboard or a gamepad: Left and Right move a
// focus ring from level to level, Enter, Space or the pad's A start the
// focused one. The map opens on the level the player is at; a level
// starts behind the circle zoom. Back (Escape) returns home.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object_ref.h"
#include "engine/routines/routine.h"
#include "foundation/my_base_scene.h"

class ItemLevel;
class CircleZoomView;
struct LanguageChangedEvent;
template <class T>
class HandlerList;
namespace eng {
class Engine;
class ScrollView;
}  // namespace eng

class SelectLevelScene : public MyBaseScene {
  GAME_BEHAVIOUR(SelectLevelScene, MyBaseScene)
 public:
  static constexpr const char* kViewName = "SelectLevel";
  /// The zoom into a level: the press, then the iris, then the scene (s).
  static constexpr float kBeforeIrisSeconds = 0.5f;
  static constexpr float kIrisSeconds = 1;
  /// The iris that opened on the current level goes after this (s).
  static constexpr float kHideIrisSeconds = 1;

  /// The live map, while it exists.
  static inline SelectLevelScene* selectLevelScene = nullptr;

  eng::ObjectRef btnBack, btnShop, btnShopCharacter, btnShopBullet;
  std::vector<eng::ObjectRef> spriteBgs;
  eng::ObjectRef textNumLevel, textNumStar;
  eng::ObjectRef scrollView;    ///< the viewport (ScrollView)
  eng::ObjectRef contentPanel;  ///< the strip of worlds the viewport moves
  eng::ObjectRef youAreHearParent;
  eng::ObjectRef viewCircleZoom;  ///< the iris (CircleZoomView)
  /// The ring round the focused level, moved there by the keys.
  eng::ObjectRef focusRing;
  /// The world titles, one per world (UiText), filled with GetTextWorld's worlds.
  std::vector<eng::ObjectRef> textWorlds;
  /// A level is being started: no second one.
  bool gotoGame = false;

  static void DescribeFields(eng::FieldList<SelectLevelScene>& f);
  static void DescribeHandlers(HandlerList<SelectLevelScene>& h);

  /// Moves the map so `item` is in view (in the middle, as far as the map
  /// goes); after a level, the iris opens on it.
  void SnapToLevel(ItemLevel& item);
  /// Starts the item's level behind the iris (once).
  void GoToGame(ItemLevel& item);
  /// Puts the focus ring on `item` and brings it into view.
  void Focus(ItemLevel* item);
  ItemLevel* focused() const { return focused_; }
  /// Every level button of the map, in level order.
  const std::vector<ItemLevel*>& items() const { return items_; }
  ItemLevel* ItemOf(int level) const;
  void OnBackClick();

  /// The last unlocked normal level that ships with the game.
  static int LastPlayableLevel(eng::Engine& engine);
  /// The level the map opens on: where the player is, never past the last
  /// level that can be played.
  static int LevelPlayerIsAt(eng::Engine& engine);
  /// The title of the world with `worldIndex` (0, 1, 2).
  static std::string WorldTitle(int worldIndex);

  void Start() override;
  void Update() override;

 protected:
  void OnCreate() override;
  void OnDestroying() override;

 private:
  void WireButtons();
  void ShowTexts();
  void OnLanguage(const LanguageChangedEvent&) { ShowTexts(); }
  void MoveFocus(int step);
  CircleZoomView* iris() const;
  eng::ScrollView* scroll() const;
  eng::Routine HideIrisLater();
  eng::Routine ZoomIntoLevel(ItemLevel* item);

  std::vector<ItemLevel*> items_;
  ItemLevel* focused_ = nullptr;
  eng::RoutineId hideIris_;
};

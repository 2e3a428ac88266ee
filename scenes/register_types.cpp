#include "scenes/register_types.h"

#include "engine/core/type_registry.h"
#include "game/scene_links.h"
#include "scenes/desktop/desktop_window.h"
#include "scenes/loading/image_anim_canvas.h"
#include "scenes/loading/loading_game.h"
#include "scenes/loading/text_loading.h"
#include "scenes/my_scene_manager.h"
#include "scenes/home/home_scene.h"
#include "scenes/select_level/circle_zoom_view.h"
#include "scenes/select_level/item_level.h"
#include "scenes/select_level/select_level_scene.h"
#include "scenes/splash/splash_scene.h"

void RegisterSceneTypes(eng::TypeRegistry& registry) {
  registry.Register<MySceneManager>();
  registry.Register<DesktopWindow>();
  registry.Register<TextLoading>();
  registry.Register<ImageAnimCanvas>();
  registry.Register<LoadingGame>();
  registry.Register<SplashScene>();
  registry.Register<HomeScene>();
  registry.Register<SelectLevelScene>();
  registry.Register<ItemLevel>();
  registry.Register<CircleZoomView>();
  // Every way out of a level to the map goes back where the player came
  // from: the map, or home after the first run's shortcut into level 1. A
  // level that was opened with nothing before it, or not through the scene
  // manager (a developer's tool), goes to the map.
  SceneLinks::SetLevelSelectOpener([](GameScene&) {
    MySceneManager* scenes = MySceneManager::Instance();
    if (!scenes) return;
    if (scenes->currentScene != EScene::GAME || scenes->oldScene == EScene::NON)
      scenes->ChangeScene(EScene::SELECT_LEVEL, true);
    else
      scenes->BackScene();
  });
  SceneLinks::SetHomeOpener([] {
    if (MySceneManager* scenes = MySceneManager::Instance()) scenes->ChangeScene(EScene::HOME, true);
  });
}

// GameScene: what the attempt's pictures are gathered from (LevelPictures):
// the level built, the hero to come and the dialogs the session may open.
#include "engine/core/game_object.h"
#include "engine/render/sprite_animator.h"
#include "game/camera/view_circle_zoom.h"
#include "game/game_scene.h"
#include "game/session_dialogs.h"
#include "progress/game_manager.h"

void GameScene::PrepareLevelPictures() {
  LevelPictures::Request request;
  request.level = level;
  request.levelTemplate = LevelTemplatePath(level);
  request.templates.push_back(CharacterTemplatePath(static_cast<int>(GameManager::GetCharacterEquipped())));
  if (SessionDialogs::current) {
    const std::vector<std::string> dialogs = SessionDialogs::current->DialogTemplates();
    request.dialogs.insert(request.dialogs.end(), dialogs.begin(), dialogs.end());
  }
  // The iris opens on the hero at the start mark: its pictures are gathered
  // there, so the tiles of it on the screen then are the ones made.
  eng::GameObject* iris = viewCircleZoom && viewCircleZoom->anim() ? &viewCircleZoom->anim()->gameObject() : nullptr;
  const eng::GameObject* mark = StartMark();
  const eng::Vec3 irisWas = iris ? iris->position() : eng::Vec3{};
  if (iris && mark) iris->SetPosition({mark->position().x, mark->position().y, irisWas.z});
  pictures_.Prepare(engine(), request);
  if (iris && mark) iris->SetPosition(irisWas);
}

/*
 * Builds a playable character by trying sources in turn: the bundled text, the built-in template
 * for the id, then character 0. A failure at one stage is logged and control falls to the next, so
 * the caller sees an exception only when the last resort fails too.
 */
#include "game/character_template_source.h"

#include <exception>
#include <optional>
#include <string>

#include "content/asset_bundle_manager.h"
#include "engine/core/data_error.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/template_loader.h"
#include "game/game_scene.h"
#include "game/player/player.h"

namespace character_templates {

eng::GameObject* Instantiate(eng::Scene& scene, int id, eng::GameObject* parent) {
  const std::string asset = "Player" + std::to_string(id);
  if (const std::optional<std::string> text = AssetBundleManager::GetAsset("player", asset)) {
    try {
      eng::GameObject* hero = scene.InstantiateFromText("bundled " + asset, *text, parent);
      if (hero->GetBehaviour<Player>()) return hero;
      // The object is already in the scene by now, so it has to go before the built-in hero is
      // made.
      scene.Destroy(hero);
      eng::LogError("GameScene: the bundled character " + asset + " has no Player; the built-in one is used");
    } catch (const std::exception& e) {
      eng::LogError(std::string("GameScene: the bundled character does not build, the built-in one is used: ") + e.what());
    }
  }
  std::string path = GameScene::CharacterTemplatePath(id);
  if (!scene.engine().templates().TemplateExists(path)) {
    eng::LogError("GameScene: no character template " + path + "; playing character 0");
    path = GameScene::CharacterTemplatePath(0);
  }
  try {
    return scene.Instantiate(path, parent);
  } catch (const eng::DataError& e) {
    // For id 0 the path is already character 0's, so another try would only repeat the failure.
    if (id == 0) throw;
    eng::LogError(std::string("GameScene: ") + e.what() + "; playing character 0");
    return scene.Instantiate(GameScene::CharacterTemplatePath(0), parent);
  }
}

}  // namespace character_templates

/*
 * Lends a template's animation to a SpriteAnimator once, at Start: the first controller is
 * instantiated, its states and transitions are assigned to the target's animator, and the copy is
 * destroyed before play begins.
 */
#include "scenes/loading/loading_game.h"

#include <exception>

#include "engine/core/fields.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_animator.h"
#include "foundation/app_utils.h"
#include "foundation/handler_list.h"

GAME_DEFINE_BEHAVIOUR(LoadingGame)

void LoadingGame::DescribeFields(eng::FieldList<LoadingGame>& f) {
  f.add("animator", &LoadingGame::animator).add("animControllers", &LoadingGame::animControllers);
}

void LoadingGame::Start() {
  eng::GameObject* target = animator ? animator.get() : &gameObject();
  auto* anim = target ? target->GetBehaviour<eng::SpriteAnimator>() : nullptr;
  if (!anim || animControllers.empty()) return;
  // The controller is a template: copied for a moment to read its states.
  eng::GameObject* copy = nullptr;
  try {
    copy = gameObject().scene()->Instantiate(animControllers.front(), target);
  } catch (const std::exception& e) {
    // A failed copy ends Start here, leaving the animator's own states untouched.
    AppUtils::LogError(std::string("LoadingGame: ") + e.what());
    return;
  }
  if (auto* controller = copy->GetBehaviour<eng::SpriteAnimator>()) {
    anim->states = controller->states;
    anim->transitions = controller->transitions;
  }
  // Must come after the assignments above, since controller belongs to the copy.
  gameObject().scene()->DestroyImmediate(copy);
  anim->Play(kRunState, true);
}

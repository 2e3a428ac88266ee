/*
 * Walks the object tree twice: the first pass maps each drawing behaviour to the pictures others
 * may put on it, the second lists the rasters of sprite renderers and particle systems with those
 * added. The map must be complete first, since a behaviour can name a renderer that the walk
 * reaches before it.
 */
#include "engine/render/picture_collector.h"

#include <map>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_animator.h"
#include "engine/render/sprite_renderer.h"

namespace eng {
namespace {

using Alternates = std::map<const Behaviour*, std::vector<std::string>>;

void GatherAlternates(GameObject& obj, Alternates& out) {
  std::vector<std::pair<const Behaviour*, std::string>> pairs;
  for (const auto& b : obj.behaviours())
    if (const auto* alt = dynamic_cast<const PictureAlternates*>(b.get())) alt->AlternatePictures(pairs);
  // Several behaviours may name the same target; their pictures are appended, duplicates included.
  for (auto& [target, picture] : pairs) out[target].push_back(std::move(picture));
  for (GameObject* child : obj.children()) GatherAlternates(*child, out);
}

void Collect(GameObject& obj, const CameraView& view, const Alternates& alternates, PictureUses& out) {
  for (const auto& b : obj.behaviours()) {
    if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(b.get())) {
      std::vector<std::string> pictures{sprite->sprite};
      // The frames of all states are added, not just the current one's, because any state may play
      // later.
      if (const auto* anim = obj.GetBehaviour<SpriteAnimator>())
        for (const AnimationState& s : anim->states) pictures.insert(pictures.end(), s.frames.begin(), s.frames.end());
      // The lookup goes by the renderer's address as a Behaviour, so an alternate aimed at another
      // kind of behaviour is not picked up here.
      if (auto it = alternates.find(sprite); it != alternates.end())
        pictures.insert(pictures.end(), it->second.begin(), it->second.end());
      sprite->ListPictureUses(view, out, pictures);
    } else if (auto* particles = dynamic_cast<ParticleSystem*>(b.get())) {
      particles->ListPictureUses(view, out);
    }
  }
  for (GameObject* child : obj.children()) Collect(*child, view, alternates, out);
}

}  // namespace

void CollectWorldPictureUses(GameObject& root, const CameraView& view, PictureUses& out) {
  Alternates alternates;
  GatherAlternates(root, alternates);
  Collect(root, view, alternates, out);
}

}  // namespace eng

// Enemies for the frame benchmarks: a stack of long shelves above level 1,
// each ended by turn markers, with enemies of the given families standing in
// a row on it, where they walk, fall, turn at each other and at the ends.
#pragma once

#include <algorithm>
#include <span>
#include <string>

#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "foundation/constant.h"
#include "level/enemy_change_direct.h"

namespace bench_support {

struct Shelves {
  int perShelf = 40;
  float spacing = 1.5f;  ///< room each enemy gets, units
  float top = 12;        ///< the lowest shelf's top, world y: above everything level 1 builds
  float gap = 4;         ///< between two shelves
};

inline eng::GameObject* Box(eng::Scene& scene, eng::GameObject* parent, const char* name, eng::Vec2 centre,
                            eng::Vec2 size) {
  eng::GameObject* o = scene.CreateObject(name, parent);
  o->SetPosition({centre.x, centre.y, 0});
  o->AddBehaviour<eng::BoxCollider>()->SetSize(size);
  return o;
}

/// `count` enemies from x0 on, their families taken in turn.
inline void PlaceOnShelves(eng::GameObject* root, float x0, int count, std::span<const char* const> families,
                           const Shelves& s = {}) {
  eng::Scene& scene = *root->scene();
  for (int row = 0; row * s.perShelf < count; ++row) {
    const int n = std::min(s.perShelf, count - row * s.perShelf);
    const float top = s.top + row * s.gap, length = n * s.spacing + 2;
    Box(scene, root, "BenchShelf", {x0 + length / 2, top - 0.5f}, {length, 1})->SetLayer(Constant::Layer::PLATFORM);
    for (float x : {x0 + 0.3f, x0 + length - 0.3f}) {
      eng::GameObject* m = Box(scene, root, "ChangeDirect", {x, top + 0.5f}, {0.2f, 1});
      m->SetTag("ChangeDirect");
      m->GetBehaviour<eng::BoxCollider>()->SetTrigger(true);
      m->AddBehaviour<EnemyChangeDirect>();
    }
    for (int i = 0; i < n; ++i) {
      const int k = row * s.perShelf + i;
      eng::GameObject* o = scene.Instantiate(std::string("Prefabs/Level/") + families[k % families.size()], root);
      o->SetPosition({x0 + 1 + i * s.spacing, top + 0.5f, 0});
    }
  }
}

}  // namespace bench_support

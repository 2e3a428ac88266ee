/*
 * Recycles scene objects through free lists of handles. The public getters and removers all end in
 * one Get and one Remove, which differ only in the list and template they are given. Debris and
 * bullets keep one list per index, so an object must be given back under the index it was taken
 * with.
 */
#include "level/pooling_manager.h"

#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "foundation/handler_list.h"

GAME_DEFINE_BEHAVIOUR(PoolingManager)

void PoolingManager::DescribeFields(eng::FieldList<PoolingManager>& f) {
  f.add("swimBubblePrefab", &PoolingManager::swimBubblePrefab).add("coinUpPrefab", &PoolingManager::coinUpPrefab);
  f.add("coinPrefab", &PoolingManager::coinPrefab).add("heartPrefab", &PoolingManager::heartPrefab);
  f.add("pinealPrefab", &PoolingManager::pinealPrefab).add("fxJump", &PoolingManager::fxJump);
  f.add("fxBrake", &PoolingManager::fxBrake).add("scoreUp", &PoolingManager::scoreUp);
  f.add("breakPathPrefabs", &PoolingManager::breakPathPrefabs).add("bulletPrefabs", &PoolingManager::bulletPrefabs);
}

eng::GameObject* PoolingManager::Get(FreeList& list, const std::string& prefab) {
  // Entries whose object went with its parent are skipped, not handed out.
  while (!list.empty()) {
    eng::GameObject* o = list.front().get();
    list.pop_front();
    if (!o) continue;
    // A reused object is only reactivated here; its scale and the state of its behaviours are as
    // its last user left them.
    o->SetActive(true);
    return o;
  }
  // Tested only once the list has run out, so returned objects are handed out even for a kind
  // without a template.
  if (prefab.empty()) {
    eng::LogError("PoolingManager: no template for a pooled object");
    return nullptr;
  }
  eng::GameObject* parent = gameObject().parent();
  eng::GameObject* copy = gameObject().scene()->Instantiate(prefab, parent);
  copy->SetLocalPosition({0, 0, 0});
  copy->SetLocalScale({1, 1, 1});
  return copy;
}

void PoolingManager::Remove(FreeList& list, eng::GameObject* o) {
  if (!o || !o->activeSelf()) return;  // already free: a second Remove adds nothing
  // The active flag doubles as the mark of an object in use, which the check above reads, so a
  // user must not deactivate the object before giving it back.
  o->SetActive(false);
  o->SetPosition({0, 0, 0});
  list.emplace_back(o);
}

eng::GameObject* PoolingManager::GetIndexed(std::map<int, FreeList>& lists, const std::vector<std::string>& prefabs,
                                            int index) {
  const bool known = index >= 0 && index < static_cast<int>(prefabs.size());
  // With three templates, indices 0 to 2 are known; any other index gets an empty path, which Get
  // reports as a missing template.
  const std::string prefab = known ? prefabs[static_cast<size_t>(index)] : std::string();
  // The list for an index appears with its first Remove.
  auto it = lists.find(index);
  // Looking up with find and falling back to this empty local list keeps a Get from adding map
  // entries.
  FreeList none;
  FreeList& list = it != lists.end() ? it->second : none;
  if (list.empty() && !known) {
    eng::LogError("PoolingManager: no template at index " + std::to_string(index));
    return nullptr;
  }
  return Get(list, prefab);
}

eng::GameObject* PoolingManager::GetBreakPath(int index) { return GetIndexed(dicBreakPathList, breakPathPrefabs, index); }
eng::GameObject* PoolingManager::GetBullet(int index) { return GetIndexed(dicBulletList, bulletPrefabs, index); }

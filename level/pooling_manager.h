// PoolingManager: the game scene's simple free lists of short-lived objects
// (swim bubbles, hearts, pine cones, pop-up texts, jump and brake dust, and
// debris and bullets by index). Unlike the long-lived ObjectPool it lives and
// dies with its scene. A Get takes the first free object and activates it, or
// copies the template under the manager's parent at the origin when none is
// free; a Remove deactivates the object, puts it at the origin and frees it,
// and does nothing for an object that is already inactive.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "foundation/base_behaviour.h"

class PoolingManager : public BaseBehaviour {
  GAME_BEHAVIOUR(PoolingManager, BaseBehaviour)
 public:
  // Templates by path; set in the game scene's data.
  std::string swimBubblePrefab, coinUpPrefab, coinPrefab, heartPrefab, pinealPrefab;
  std::string fxJump, fxBrake, scoreUp;
  std::vector<std::string> breakPathPrefabs, bulletPrefabs;
  static void DescribeFields(eng::FieldList<PoolingManager>& f);
  /// The game scene's manager while it exists (bricks take their hearts from it).
  static inline eng::Handle<PoolingManager> current;

  void Init() {}

  eng::GameObject* GetSwimBubble() { return Get(listSwimBubble, swimBubblePrefab); }
  eng::GameObject* GetCoinUp() { return Get(listCoinUp, coinUpPrefab); }
  eng::GameObject* GetCoin() { return Get(listCoin, coinPrefab); }
  eng::GameObject* GetHeart() { return Get(listHeart, heartPrefab); }
  eng::GameObject* GetPineal() { return Get(listPineal, pinealPrefab); }
  eng::GameObject* GetFxJump() { return Get(listFxJump, fxJump); }
  eng::GameObject* GetFxBrake() { return Get(listFxBrake, fxBrake); }
  eng::GameObject* GetScoreUp() { return Get(listScoreUp, scoreUp); }
  eng::GameObject* GetBreakPath(int index);
  eng::GameObject* GetBullet(int index);

  void RemoveSwimBubble(eng::GameObject* o) { Remove(listSwimBubble, o); }
  void RemoveCoinUp(eng::GameObject* o) { Remove(listCoinUp, o); }
  void RemoveCoin(eng::GameObject* o) { Remove(listCoin, o); }
  void RemoveHeart(eng::GameObject* o) { Remove(listHeart, o); }
  void RemovePineal(eng::GameObject* o) { Remove(listPineal, o); }
  void RemoveFxJump(eng::GameObject* o) { Remove(listFxJump, o); }
  void RemoveFxBrake(eng::GameObject* o) { Remove(listFxBrake, o); }
  void RemoveScoreUp(eng::GameObject* o) { Remove(listScoreUp, o); }
  void RemoveBreakPath(eng::GameObject* o, int index) { Remove(dicBreakPathList[index], o); }
  void RemoveBullet(eng::GameObject* o, int index) { Remove(dicBulletList[index], o); }

  // Taken from the front and given back at the end, in constant time.
  using FreeList = std::deque<eng::ObjectHandle>;
  FreeList listSwimBubble, listCoinUp, listCoin, listHeart, listPineal, listFxJump, listFxBrake, listScoreUp;
  std::map<int, FreeList> dicBreakPathList, dicBulletList;

 protected:
  void OnCreate() override { current.Reset(this); }
  void OnDestroying() override {
    if (current.get() == this) current.Reset();
  }

 private:
  eng::GameObject* Get(FreeList& list, const std::string& prefab);
  void Remove(FreeList& list, eng::GameObject* o);
  eng::GameObject* GetIndexed(std::map<int, FreeList>& lists, const std::vector<std::string>& prefabs, int index);
};

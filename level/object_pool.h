// Object pools: coins, coin pop-ups, score texts, bullets, coin bricks,
// breakable bricks and brick debris are recycled rather than created and
// destroyed. A pool copies its template a few times when it starts, hands out
// copies (making one more whenever it runs dry, so pools only grow) and takes
// them back. ObjectPool is the long-lived holder of the seven level pools: it
// lives in the persistent scene and survives scene changes; ResetAllPool
// takes every handed-out copy back at a restart and when the game scene ends.
// Once a pool has grown to what a level needs, taking and returning copies
// allocates nothing: its book-keeping reuses its own storage.
#pragma once

#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object_ref.h"
#include "foundation/base_behaviour.h"
#include "level/bricks/break_path.h"
#include "level/bricks/brick_break.h"
#include "level/bricks/brick_coin.h"
#include "level/collectibles/coin.h"
#include "level/collectibles/coin_up.h"
#include "level/collectibles/score_up.h"
#include "level/ring_queue.h"
#include "level/bullets/bullet.h"

namespace eng {
class Engine;
}

/// The untyped part of a pool: its template, its starting size and the two lists.
class PoolBase : public BaseBehaviour {
  GAME_BEHAVIOUR(PoolBase, BaseBehaviour)
 public:
  std::string _prefab;        ///< template path copied to fill the pool
  int _startingPoolSize = 5;  ///< copies made when the pool starts
  /// When the pool runs dry it makes this share of what it holds at once
  /// (at least one copy): 0 grows one copy at a time, 1 doubles. Pools
  /// asked for bursts of a varying size (brick debris) double, so that a
  /// burst a little bigger than the last one still finds its copies.
  float _growthShare = 0;
  static void DescribeFields(eng::FieldList<PoolBase>& f);

  void Start() override { EnsureStarted(); }
  /// Without a template, logs "<name>: no pool prefab defined" and disables the pool.
  /// Returns whether the pool can make copies.
  bool CheckReferences();
  /// Copies the template as an inactive child named like the template and
  /// queues it. Null when the pool has no usable template (logged).
  eng::Behaviour* CreateNewPoolObject();
  /// The next free copy at `position` (world), reset and active; a new copy
  /// when none is free. Null when the pool cannot make copies.
  eng::Behaviour* ActivateFromPool(eng::Vec3 position);
  /// Deactivates a handed-out copy and queues it for reuse.
  void ReturnToPool(eng::Behaviour* item);
  /// Returns every handed-out copy, last first.
  void ResetPool();

  size_t freeCount() const { return _objectPool.size(); }
  size_t activeCount() const { return activeCount_; }
  /// Copies made since the pool started (it grows when asked while empty).
  int copiesMade() const { return copiesMade_; }

 protected:
  /// The pooled behaviour on a copy (null when the template lacks it).
  virtual eng::Behaviour* FindPooled(eng::GameObject& copy) const = 0;
  /// Prepares a copy for reuse (the typed pools' reset hooks).
  virtual void ResetPooled(eng::Behaviour& /*item*/) {}

 private:
  /// The pool's start work (checks and the first copies), once; also run by
  /// the first request, which may come before the pool's first frame.
  void EnsureStarted();
  struct HandedOut {
    eng::Handle<eng::Behaviour> item;
    const eng::Behaviour* key;  ///< its address when handed out, for activeSlots_
  };
  using ActiveList = std::list<HandedOut>;
  struct Slot {
    ActiveList::iterator at;
    bool out = false;  ///< `at` is its entry in _objectActivePool
  };
  /// Moves the entry at `at` from the handed-out list to the spare entries.
  void Retire(ActiveList::iterator at);
  RingQueue<eng::Handle<eng::Behaviour>> _objectPool;  // free copies, front = next
  ActiveList _objectActivePool;                         // handed out, oldest first
  // Entries of _objectActivePool are moved to and from this list, never made
  // or freed once there are enough of them.
  ActiveList spareEntries_;
  // Where each handed-out copy sits in _objectActivePool, so that a return
  // takes constant time however many copies are out (a level's end returns
  // hundreds, last first). A copy keeps its slot when it is returned.
  std::unordered_map<const eng::Behaviour*, Slot> activeSlots_;
  size_t activeCount_ = 0;
  int copiesMade_ = 0;
  bool started_ = false;
  bool usable_ = true;
};

/// A pool of copies carrying a T.
template <class T>
class ObjectPoolMB : public PoolBase {
 public:
  T* Activate(eng::Vec3 position) { return static_cast<T*>(ActivateFromPool(position)); }

 protected:
  eng::Behaviour* FindPooled(eng::GameObject& copy) const override { return copy.GetBehaviour<T>(); }
  void ResetPooled(eng::Behaviour& item) override { ResetObjectDefaults(static_cast<T&>(item)); }
  virtual void ResetObjectDefaults(T& /*item*/) {}
};

class ObjectPoolCoin : public ObjectPoolMB<Coin> {
  GAME_BEHAVIOUR(ObjectPoolCoin, ObjectPoolMB<Coin>)
 protected:
  void ResetObjectDefaults(Coin& c) override { c.Reset(); }
};
class ObjectPoolCoinUp : public ObjectPoolMB<CoinUp> {
  GAME_BEHAVIOUR(ObjectPoolCoinUp, ObjectPoolMB<CoinUp>)
 protected:
  void ResetObjectDefaults(CoinUp& c) override { c.Reset(); }
};
class ObjectPoolScoreUp : public ObjectPoolMB<ScoreUp> {
  GAME_BEHAVIOUR(ObjectPoolScoreUp, ObjectPoolMB<ScoreUp>)
 protected:
  void ResetObjectDefaults(ScoreUp& s) override { s.Reset(); }
};
class ObjectPoolBullet : public ObjectPoolMB<Bullet> {
  GAME_BEHAVIOUR(ObjectPoolBullet, ObjectPoolMB<Bullet>)
 protected:
  void ResetObjectDefaults(Bullet& b) override { b.Reset(); }
};
class ObjectPoolBrickCoin : public ObjectPoolMB<BrickCoin> {
  GAME_BEHAVIOUR(ObjectPoolBrickCoin, ObjectPoolMB<BrickCoin>)
 protected:
  void ResetObjectDefaults(BrickCoin& b) override { b.Reset(); }
};
class ObjectPoolBrickBreak : public ObjectPoolMB<BrickBreak> {
  GAME_BEHAVIOUR(ObjectPoolBrickBreak, ObjectPoolMB<BrickBreak>)
 protected:
  void ResetObjectDefaults(BrickBreak& b) override { b.Reset(); }
};
class ObjectPoolBreakPath : public ObjectPoolMB<BreakPath> {
  GAME_BEHAVIOUR(ObjectPoolBreakPath, ObjectPoolMB<BreakPath>)
 protected:
  void ResetObjectDefaults(BreakPath& b) override { b.Reset(); }
};

/// The holder of the seven level pools (one live instance, persistent).
class ObjectPool : public BaseBehaviour {
  GAME_BEHAVIOUR(ObjectPool, BaseBehaviour)
 public:
  /// The template the game makes the holder from.
  static constexpr const char* kTemplate = "Prefabs/Level/ObjectPool";
  /// The one live holder (null before it is made and after it is gone).
  static inline eng::Handle<ObjectPool> INSTANCE;
  /// The live holder, made from `templatePath` in the persistent scene when
  /// there is none. Throws eng::DataError when the template cannot be built.
  static ObjectPool* Ensure(eng::Engine& engine, const std::string& templatePath = kTemplate);

  // Objects of the holder's template carrying each pool.
  eng::ObjectRef poolCoin, poolCoinUp, poolScoreUp, poolBullet, poolBrickCoin, poolBrickBreak, poolBreakPath;
  static void DescribeFields(eng::FieldList<ObjectPool>& f);

  Coin* GetCoin(eng::Vec3 p) { return Get<ObjectPoolCoin, Coin>(poolCoin, p); }
  CoinUp* GetCoinUp(eng::Vec3 p) { return Get<ObjectPoolCoinUp, CoinUp>(poolCoinUp, p); }
  ScoreUp* GetScoreUp(eng::Vec3 p) { return Get<ObjectPoolScoreUp, ScoreUp>(poolScoreUp, p); }
  Bullet* GetBullet(eng::Vec3 p) { return Get<ObjectPoolBullet, Bullet>(poolBullet, p); }
  BrickCoin* GetBrickCoin(eng::Vec3 p) { return Get<ObjectPoolBrickCoin, BrickCoin>(poolBrickCoin, p); }
  BrickBreak* GetBrickBreak(eng::Vec3 p) { return Get<ObjectPoolBrickBreak, BrickBreak>(poolBrickBreak, p); }
  BreakPath* GetBreakPath(eng::Vec3 p) { return Get<ObjectPoolBreakPath, BreakPath>(poolBreakPath, p); }
  void RemoveCoin(Coin* o) { Return(poolCoin, o); }
  void RemoveCoinUp(CoinUp* o) { Return(poolCoinUp, o); }
  void RemoveScoreUp(ScoreUp* o) { Return(poolScoreUp, o); }
  void RemoveBullet(Bullet* o) { Return(poolBullet, o); }
  void RemoveBrickCoin(BrickCoin* o) { Return(poolBrickCoin, o); }
  void RemoveBrickBreak(BrickBreak* o) { Return(poolBrickBreak, o); }
  void RemoveBreakPath(BreakPath* o) { Return(poolBreakPath, o); }
  /// Every pool's ResetPool: coin, coin-up, score, bullet, coin brick, breakable brick, debris.
  void ResetAllPool();

  /// The pool object of a reference (null when it is missing or carries no pool).
  static PoolBase* PoolOf(const eng::ObjectRef& ref);

 protected:
  void OnCreate() override;

 private:
  template <class P, class T>
  T* Get(const eng::ObjectRef& ref, eng::Vec3 position) {
    auto* pool = dynamic_cast<P*>(PoolOf(ref));
    return pool ? pool->Activate(position) : nullptr;
  }
  void Return(const eng::ObjectRef& ref, eng::Behaviour* item) {
    if (PoolBase* pool = PoolOf(ref)) pool->ReturnToPool(item);
  }
};

/// Put in the game scene: when the scene ends, every pooled object goes back
/// to its pool, so nothing of the level stays visible in the next scene.
class PoolResetOnSceneEnd : public BaseBehaviour {
  GAME_BEHAVIOUR(PoolResetOnSceneEnd, BaseBehaviour)

 protected:
  void OnDestroying() override;
};

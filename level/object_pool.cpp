/*
 * A pooled copy moves between a queue of free copies and a list of handed-out ones, and
 * activeSlots_ maps its address to its list entry so that a return needs no search.
 * ActivateFromPool takes from the queue's front and fills the queue first when it is dry;
 * ReturnToPool puts the copy at the back. A template that cannot be used clears usable_ for good,
 * after which requests that need a new copy give null. ObjectPool finds its pools through
 * references and resets them together.
 */
#include "level/object_pool.h"

#include <algorithm>

#include "engine/core/data_error.h"
#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/scene.h"
#include "foundation/app_utils.h"
#include "foundation/handler_list.h"

GAME_DEFINE_BEHAVIOUR(PoolBase)
GAME_DEFINE_BEHAVIOUR(ObjectPoolCoin)
GAME_DEFINE_BEHAVIOUR(ObjectPoolCoinUp)
GAME_DEFINE_BEHAVIOUR(ObjectPoolScoreUp)
GAME_DEFINE_BEHAVIOUR(ObjectPoolBullet)
GAME_DEFINE_BEHAVIOUR(ObjectPoolBrickCoin)
GAME_DEFINE_BEHAVIOUR(ObjectPoolBrickBreak)
GAME_DEFINE_BEHAVIOUR(ObjectPoolBreakPath)
GAME_DEFINE_BEHAVIOUR(ObjectPool)
GAME_DEFINE_BEHAVIOUR(PoolResetOnSceneEnd)

void PoolBase::DescribeFields(eng::FieldList<PoolBase>& f) {
  f.add("_prefab", &PoolBase::_prefab).add("_startingPoolSize", &PoolBase::_startingPoolSize);
  f.add("_growthShare", &PoolBase::_growthShare);
}

// Checks only that a path is set; whether the path can be copied shows at the first
// CreateNewPoolObject.
bool PoolBase::CheckReferences() {
  if (!_prefab.empty()) return true;
  AppUtils::LogError(gameObject().name() + ": no pool prefab defined");
  usable_ = false;
  SetEnabled(false);
  return false;
}

// Runs from Start or from the first request, whichever comes first; started_ makes the later call
// do nothing. The loop ends early once a copy fails, so a bad template is logged once and not for
// each copy.
void PoolBase::EnsureStarted() {
  if (started_) return;
  started_ = true;
  if (!CheckReferences()) return;
  for (int n = 0; n < _startingPoolSize && usable_; ++n) CreateNewPoolObject();
}

eng::Behaviour* PoolBase::CreateNewPoolObject() {
  if (!usable_) return nullptr;
  eng::GameObject* copy = nullptr;
  try {
    copy = gameObject().scene()->Instantiate(_prefab, &gameObject());
  } catch (const eng::DataError& e) {
    AppUtils::LogError(gameObject().name() + ": cannot copy the pool prefab: " + e.what());
    usable_ = false;
    return nullptr;
  }
  eng::Behaviour* item = FindPooled(*copy);
  if (!item) {
    AppUtils::LogError(gameObject().name() + ": the pool prefab " + _prefab + " lacks the pooled behaviour");
    // The copy is already a child of the pool, so it is removed here or it would stay behind
    // unused.
    gameObject().scene()->DestroyImmediate(copy);
    usable_ = false;
    return nullptr;
  }
  // Named like the template (its last path part), as copies of one kind are.
  const size_t slash = _prefab.rfind('/');
  copy->SetName(slash == std::string::npos ? _prefab : _prefab.substr(slash + 1));
  copy->SetActive(false);
  _objectPool.emplace_back(item);
  ++copiesMade_;
  // Its slot and a spare entry for when it is handed out are made now, with
  // the copy, so that handing it out later makes nothing.
  activeSlots_[item] = Slot{};
  spareEntries_.emplace_back();
  return item;
}

eng::Behaviour* PoolBase::ActivateFromPool(eng::Vec3 position) {
  EnsureStarted();
  // Copies destroyed behind the pool's back are dropped.
  while (!_objectPool.empty() && !_objectPool.front()) _objectPool.pop_front();
  if (_objectPool.empty()) {
    if (!CreateNewPoolObject()) return nullptr;
    // The copy just made counts too. With 5 out and a share of 1, held is 6 and the loop makes 5
    // more, so 11 exist; a share of 0 gives extra 0 and the loop does not run.
    const size_t held = activeCount_ + _objectPool.size();
    const float share = std::clamp(_growthShare, 0.f, 4.f);
    const auto extra = static_cast<size_t>(share * static_cast<float>(held));
    for (size_t n = 1; n < extra && usable_; ++n) CreateNewPoolObject();
  }
  eng::Behaviour* item = _objectPool.front().get();
  _objectPool.pop_front();
  // Placed and reset while still inactive, so the copy is already in its new state when it becomes
  // active.
  item->gameObject().SetPosition(position);
  ResetPooled(*item);
  item->gameObject().SetActive(true);
  if (spareEntries_.empty()) spareEntries_.emplace_back();
  // Splicing moves the list node itself, so iterators kept in the slots stay valid.
  _objectActivePool.splice(_objectActivePool.end(), spareEntries_, spareEntries_.begin());
  auto at = std::prev(_objectActivePool.end());
  *at = HandedOut{eng::Handle<eng::Behaviour>(item), item};
  // A slot left by a copy destroyed while out may carry the same address.
  Slot& slot = activeSlots_[item];
  if (slot.out) Retire(slot.at);
  slot = {at, true};
  ++activeCount_;
  return item;
}

// Leaves the copy's slot alone: the caller must overwrite it, erase it or clear its out flag.
void PoolBase::Retire(ActiveList::iterator at) {
  at->item.Reset();
  spareEntries_.splice(spareEntries_.end(), _objectActivePool, at);
  --activeCount_;
}

// An item without a slot is still deactivated and queued, but has no entry to retire.
void PoolBase::ReturnToPool(eng::Behaviour* item) {
  if (!item) return;
  auto slot = activeSlots_.find(item);
  item->gameObject().SetActive(false);
  // A copy already free stays queued once: a second return adds nothing.
  if (slot != activeSlots_.end() && !slot->second.out) return;
  _objectPool.emplace_back(item);
  if (slot == activeSlots_.end()) return;
  if (slot->second.at->item.get() == item) Retire(slot->second.at);
  slot->second.out = false;
}

// With A, B and C handed out in that order, they join the queue as C, B, A behind the copies
// already free.
void PoolBase::ResetPool() {
  while (!_objectActivePool.empty()) {
    auto last = std::prev(_objectActivePool.end());
    eng::Behaviour* item = last->item.get();
    // The stored key still finds the slot of a destroyed copy; it serves only as an address and is
    // never dereferenced.
    if (!item) {
      // Destroyed while out: its slot goes too, unless a newer copy took its address.
      auto slot = activeSlots_.find(last->key);
      if (slot != activeSlots_.end() && slot->second.out && slot->second.at == last) activeSlots_.erase(slot);
      Retire(last);
      continue;
    }
    ReturnToPool(item);
  }
}

ObjectPool* ObjectPool::Ensure(eng::Engine& engine, const std::string& templatePath) {
  if (ObjectPool* live = INSTANCE.get()) return live;
  eng::GameObject* root = engine.persistentScene().Instantiate(templatePath);
  auto* holder = root->GetBehaviour<ObjectPool>();
  if (!holder) {
    engine.persistentScene().DestroyImmediate(root);
    throw eng::DataError(templatePath, "", "the template has no ObjectPool behaviour");
  }
  return holder;
}

void ObjectPool::DescribeFields(eng::FieldList<ObjectPool>& f) {
  f.add("poolCoin", &ObjectPool::poolCoin).add("poolCoinUp", &ObjectPool::poolCoinUp);
  f.add("poolScoreUp", &ObjectPool::poolScoreUp).add("poolBullet", &ObjectPool::poolBullet);
  f.add("poolBrickCoin", &ObjectPool::poolBrickCoin).add("poolBrickBreak", &ObjectPool::poolBrickBreak);
  f.add("poolBreakPath", &ObjectPool::poolBreakPath);
}

// The newest holder takes over INSTANCE. A holder with a parent is not moved, nor is one already
// in the persistent scene, as those from Ensure are.
void ObjectPool::OnCreate() {
  INSTANCE.Reset(this);
  // The holder outlives scene changes wherever it was made.
  if (gameObject().parent() == nullptr && gameObject().scene() != &engine().persistentScene())
    engine().DontDestroyOnLoad(&gameObject());
}

PoolBase* ObjectPool::PoolOf(const eng::ObjectRef& ref) {
  eng::GameObject* obj = ref.get();
  return obj ? obj->GetBehaviour<PoolBase>() : nullptr;
}

void ObjectPool::ResetAllPool() {
  for (const eng::ObjectRef* ref :
       {&poolCoin, &poolCoinUp, &poolScoreUp, &poolBullet, &poolBrickCoin, &poolBrickBreak, &poolBreakPath})
    if (PoolBase* pool = PoolOf(*ref)) pool->ResetPool();
}

// Reads INSTANCE instead of calling Ensure, so ending a scene never creates a holder.
void PoolResetOnSceneEnd::OnDestroying() {
  if (ObjectPool* pools = ObjectPool::INSTANCE.get()) pools->ResetAllPool();
}

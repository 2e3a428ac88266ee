// Singleton<T>: the base of the process-wide managers (scene manager,
// connection, ads, social login, pools). Instance() hands out the one live T:
// one found in the loaded scenes (active first, then persistent), or else a new
// object "(Singleton) <type name>" made in the persistent scene, with a T added
// and its Init run. Once a T's object is destroyed, applicationIsQuitting is
// set and Instance() hands out nothing, so nothing re-creates a manager while
// the application shuts down.
//
// Type-level state belongs to one run of the engine: when Instance() sees a
// different Engine than the one the state was made under (tests and tools
// make several engines in one process), it starts afresh.
//
// Declare a manager as
//   class MySceneManager : public Singleton<MySceneManager> {
//     GAME_BEHAVIOUR(MySceneManager, Singleton<MySceneManager>)
//     void Init() override;
//   };
#pragma once

#include <mutex>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "foundation/base_behaviour.h"

template <class T>
class Singleton : public BaseBehaviour {
 public:
  /// The manager of type T, or nullptr once applicationIsQuitting is set.
  /// Throws std::logic_error without a running engine; a failing creation
  /// passes its exception on after releasing the lock.
  static T* Instance();

  /// The manager's one-time set-up, run when Instance() creates it.
  virtual void Init() = 0;

 protected:
  /// The manager's own destruction work; the quitting flag is already set.
  virtual void OnSingletonDestroy() {}

  /// The one live object (nullptr once it is gone).
  static inline eng::Handle<T> _instance;
  /// Guards lookup and creation. Recursive, so Init may reach Instance().
  static inline std::recursive_mutex _lock;
  /// Set once an object of type T has been destroyed.
  static inline bool applicationIsQuitting = false;

 private:
  void OnDestroying() final {
    {
      std::lock_guard<std::recursive_mutex> lock(_lock);
      AdoptEngine(engine());
      applicationIsQuitting = true;
    }
    OnSingletonDestroy();
  }
  /// Starts the type-level state afresh when it was made under another engine.
  static void AdoptEngine(eng::Engine& engine) {
    if (engine.serial() == engineSerial_) return;
    engineSerial_ = engine.serial();
    applicationIsQuitting = false;
    _instance.Reset();
  }
  static T* FindLive(eng::Engine& engine);
  /// Serial of the engine the type-level state belongs to (0: none yet).
  static inline uint64_t engineSerial_ = 0;
};

template <class T>
T* Singleton<T>::Instance() {
  eng::Engine* engine = eng::Engine::Current();
  if (!engine) throw std::logic_error("Singleton::Instance: no engine is running");
  std::lock_guard<std::recursive_mutex> lock(_lock);
  AdoptEngine(*engine);
  if (applicationIsQuitting) return nullptr;
  if (!_instance) {
    if (T* found = FindLive(*engine)) {
      // Found in a scene: it lives and dies with that scene, without Init.
      _instance.Reset(found);
    } else {
      eng::GameObject* obj = engine->persistentScene().CreateObject("(Singleton) " + T::StaticType().name);
      T* created = obj->AddBehaviour<T>();
      _instance.Reset(created);
      created->Init();
    }
  }
  return _instance.get();
}

template <class T>
T* Singleton<T>::FindLive(eng::Engine& engine) {
  T* found = nullptr;
  auto visit = [&found](eng::GameObject& o) {
    if (found || o.destroyPending()) return;
    found = o.template GetBehaviour<T>();
  };
  engine.activeScene().ForEach(visit);
  if (!found) engine.persistentScene().ForEach(visit);
  return found;
}

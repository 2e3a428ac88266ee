// SingletonTemplate<T>: the single view of a dialog type, made on demand from
// the template its type names (T::kTemplate, a TemplateAttribute). Instance()
// returns the live view, else takes a UI object named after the type, else
// copies the template under the dialog canvas (see dialog_canvas.h), else
// makes an empty object; the view behaviour is added when the object has
// none. Creation runs under the type's own lock so two first requests cannot
// make two views. A view whose object is being destroyed (closed this frame)
// no longer counts: the next opening makes a fresh one.
#pragma once

#include <mutex>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "foundation/base_behaviour.h"
#include "ui/dialog/dialog_canvas.h"

namespace eng {
class GameObject;
}

template <class T>
class SingletonTemplate : public BaseBehaviour {
 public:
  /// The view, made on first use. Throws std::logic_error without an engine.
  static T* Instance();
  /// A live view exists.
  static bool IsAwake() { return Live() != nullptr; }

  /// Re-parents the view under `parent` when one is given.
  void Load(eng::GameObject* parent) { SetParent(parent); }
  void SetParent(eng::GameObject* parent) {
    if (parent) gameObject().SetParent(parent);
  }
  /// Back to a blank state (nothing in the base).
  virtual void Reset() {}

 protected:
  static inline eng::Handle<T> _instance;
  static inline std::recursive_mutex _lock;

 private:
  static T* Live() {
    T* t = _instance.get();
    return t && !t->gameObject().destroyPending() ? t : nullptr;
  }
};

template <class T>
T* SingletonTemplate<T>::Instance() {
  eng::Engine* engine = eng::Engine::Current();
  if (!engine) throw std::logic_error("SingletonTemplate::Instance: no engine is running");
  std::lock_guard<std::recursive_mutex> lock(_lock);
  if (T* live = Live()) return live;
  const std::string& typeName = T::StaticType().name;
  eng::GameObject* obj = DialogCanvas::FindOrCopyView(*engine, typeName, T::kTemplate);
  if (!obj) obj = DialogCanvas::MakeEmptyView(*engine, typeName, T::kTemplate);
  T* view = obj->GetBehaviour<T>();
  if (!view) view = obj->AddBehaviour<T>();
  _instance.Reset(view);
  return view;
}

// WidgetRef: a view's reference to one widget of its template, written in the
// template as a slash path from the view's root object ("Panel/BtnResume";
// "." is the root itself). Unlike an engine ObjectRef, a path that names no
// object does not refuse the whole template: the view logs the missing
// widgets once and runs without them (every use checks for null).
//
// A view declares each reference with its field name, which is also how the
// template names it:
//   WidgetRef btnResume{this, "btnResume"};
// and lists it in DescribeFields (f.add("btnResume", &View::btnResume)).
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/game_object.h"

class WidgetRef;

/// Keeps the widget references of one view so they can be resolved together.
class WidgetOwner {
 public:
  WidgetOwner() = default;
  WidgetOwner(const WidgetOwner&) = delete;
  WidgetOwner& operator=(const WidgetOwner&) = delete;

  /// Resolves every reference against `root`. Returns the field names of the
  /// required widgets that were not found (unset or naming no object).
  std::vector<std::string> ResolveWidgets(eng::GameObject& root);

 private:
  friend class WidgetRef;
  std::vector<WidgetRef*> widgets_;
};

class WidgetRef {
 public:
  enum Need { kRequired, kOptional };

  WidgetRef() = default;  ///< a value read from a template (see operator=)
  WidgetRef(WidgetOwner* owner, const char* fieldName, Need need = kRequired);
  /// Copies the path only: the declared reference keeps its owner and name.
  WidgetRef& operator=(const WidgetRef& other) {
    path = other.path;
    return *this;
  }
  /// A copy carries the path only (JSON reading goes through a temporary).
  WidgetRef(const WidgetRef& other) : path(other.path) {}

  /// Path from the view's root, as written in the template ("" = not set).
  std::string path;

  eng::GameObject* get() const { return target_.get(); }
  eng::GameObject* operator->() const { return target_.get(); }
  explicit operator bool() const { return target_.get() != nullptr; }
  /// The first behaviour of type T on the widget, or nullptr.
  template <class T>
  T* As() const {
    eng::GameObject* o = target_.get();
    return o ? o->GetBehaviour<T>() : nullptr;
  }
  /// Shows or hides the widget (nothing when it is missing).
  void SetActive(bool active) const {
    if (eng::GameObject* o = target_.get()) o->SetActive(active);
  }
  const char* fieldName() const { return fieldName_; }
  bool optional() const { return need_ == kOptional; }

 private:
  friend class WidgetOwner;
  const char* fieldName_ = "";
  Need need_ = kRequired;
  eng::ObjectHandle target_;
};

void to_json(nlohmann::json& j, const WidgetRef& ref);
void from_json(const nlohmann::json& j, WidgetRef& ref);

// WidgetRef: template paths of a view's widgets, resolved without refusing
// the template when one is missing.
#include "ui/dialog/widget_ref.h"

#include <nlohmann/json.hpp>

// Lets a view declare its widgets once and find them together: each reference built with an owner
// adds its own address to that owner's list, and ResolveWidgets later walks the list, so a
// declared reference must not move.
WidgetRef::WidgetRef(WidgetOwner* owner, const char* fieldName, Need need) : fieldName_(fieldName), need_(need) {
  if (owner) owner->widgets_.push_back(this);
}

std::vector<std::string> WidgetOwner::ResolveWidgets(eng::GameObject& root) {
  std::vector<std::string> missing;
  for (WidgetRef* ref : widgets_) {
    eng::GameObject* found = nullptr;
    if (ref->path == ".") found = &root;
    else if (!ref->path.empty()) found = root.FindChild(ref->path);
    // Also runs with null, so resolving again clears a target from an earlier root.
    ref->target_.Reset(found);
    if (!found && !ref->optional()) missing.push_back(ref->fieldName());
  }
  return missing;
}

void to_json(nlohmann::json& j, const WidgetRef& ref) { j = ref.path; }

void from_json(const nlohmann::json& j, WidgetRef& ref) {
  if (!j.is_string()) throw std::runtime_error("expected a widget path (string)");
  ref.path = j.get<std::string>();
}

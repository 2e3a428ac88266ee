// Keeps the sandbox camera on the hero horizontally, eased, inside the
// sandbox's bounds.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object_ref.h"

namespace app {

class SandboxCamera : public eng::Behaviour {
  ENGINE_BEHAVIOUR(SandboxCamera, eng::Behaviour)
 public:
  std::string targetName = "Hero";  ///< object followed, found by name
  float minX = 0, maxX = 100;       ///< camera x bounds, units
  float followRate = 6;             ///< fraction of the gap closed per second
  static void DescribeFields(eng::FieldList<SandboxCamera>& f);

  void LateUpdate() override;

 private:
  eng::ObjectHandle target_;
};

}  // namespace app

#include "content/frame_runner.h"

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/scene.h"

namespace content {
namespace {

class FrameRunner : public eng::Behaviour {
  ENGINE_BEHAVIOUR(FrameRunner, eng::Behaviour)
 public:
  std::function<void()> tick;
  void Update() override {
    if (tick) tick();
  }
};

}  // namespace
}  // namespace content

ENGINE_DEFINE_BEHAVIOUR(content::FrameRunner)

namespace content {

void CreateFrameRunner(const std::string& name, std::function<void()> tick) {
  eng::Engine* engine = eng::Engine::Current();
  if (!engine) return;
  // One runner per name: a second start (a new session in tests) takes it over.
  if (eng::GameObject* existing = engine->persistentScene().Find(name))
    if (auto* runner = existing->GetBehaviour<FrameRunner>()) {
      runner->tick = std::move(tick);
      return;
    }
  eng::GameObject* runner = engine->persistentScene().CreateObject(name);
  runner->AddBehaviour<FrameRunner>()->tick = std::move(tick);
  engine->DontDestroyOnLoad(runner);
}

}  // namespace content

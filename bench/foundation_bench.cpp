// Event bus costs: one push reaching N behaviours with declared handlers (a
// level's bricks all listen for the hidden-block reveal), and the creation and
// destruction of N subscribers (a level's objects at load and unload).
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "foundation/base_behaviour.h"
#include "foundation/events.h"
#include "foundation/handler_list.h"

namespace {

class BenchBrick : public BaseBehaviour {
  GAME_BEHAVIOUR(BenchBrick, BaseBehaviour)
 public:
  static void DescribeHandlers(HandlerList<BenchBrick>& h) {
    h.Event(EventConst::SHOW_HIDDEN_BLOCK, &BenchBrick::OnReveal).Event(EventConst::GAME_PAUSE, &BenchBrick::OnPause);
  }
  int reveals = 0;

 private:
  void OnReveal(const ShowHiddenBlockEvent&) { ++reveals; }
  void OnPause(const GamePauseEvent&) {}
};
GAME_DEFINE_BEHAVIOUR(BenchBrick)

eng::EngineConfig BenchConfig() {
  eng::EngineConfig c;
  c.headless = true;
  c.render = false;
  c.audio = false;
  c.prefsPath = ":memory:";
  return c;
}

void BM_PushToDeclaredHandlers(benchmark::State& state) {
  eng::Engine engine(BenchConfig());
  for (int i = 0; i < state.range(0); ++i) engine.activeScene().CreateObject("Brick")->AddBehaviour<BenchBrick>();
  for (auto _ : state) BaseBehaviour::PushEvent(ShowHiddenBlockEvent());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PushToDeclaredHandlers)->Arg(1)->Arg(100)->Arg(1000);

void BM_SubscribeAndUnsubscribe(benchmark::State& state) {
  eng::Engine engine(BenchConfig());
  for (auto _ : state) {
    eng::GameObject* root = engine.activeScene().CreateObject("Level");
    for (int i = 0; i < state.range(0); ++i) engine.activeScene().CreateObject("Brick", root)->AddBehaviour<BenchBrick>();
    engine.activeScene().DestroyImmediate(root);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SubscribeAndUnsubscribe)->Arg(100)->Arg(1000);

}  // namespace

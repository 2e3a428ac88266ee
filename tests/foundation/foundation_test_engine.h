// A headless engine for foundation tests, with helpers that keep the
// process-wide bus clean between tests.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "tests/engine/core/test_engine.h"

namespace foundation_test {

/// Runs an action in its frame tick, so that it happens inside a frame as game
/// code does (Destroy is then deferred to the frame's end).
struct FrameAction : eng::Behaviour {
  std::function<void()> action;
  void Update() override {
    if (auto a = std::move(action)) a();
    action = nullptr;
  }
};

class EngineFixture : public ::testing::Test {
 protected:
  EngineFixture() : engine(std::make_unique<eng::Engine>(eng::test::HeadlessConfig())) {}
  eng::Scene& scene() { return engine->activeScene(); }
  /// Runs one frame, which also removes what Destroy marked.
  void Frame() { engine->Step(); }
  /// Runs `action` inside the next frame.
  void InFrame(std::function<void()> action) {
    eng::GameObject* runner = engine->persistentScene().CreateObject("FrameAction");
    runner->AddBehaviour<FrameAction>()->action = std::move(action);
    Frame();
    engine->persistentScene().Destroy(runner);
  }

  std::unique_ptr<eng::Engine> engine;
};

}  // namespace foundation_test

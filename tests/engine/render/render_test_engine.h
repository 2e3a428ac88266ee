// Engines for the render tests: headless with the offscreen or the null
// renderer, data from the render fixtures (tiny SVGs and templates), and a
// log capture to count error lines.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace eng::test {

inline const char* RenderFixtureDir() { return TEST_FIXTURE_DIR "/../engine/render/fixtures"; }

inline EngineConfig RenderConfig(bool render, int width = 320, int height = 180) {
  EngineConfig c;
  c.headless = true;
  c.render = render;
  c.audio = false;
  c.prefsPath = ":memory:";
  c.dataDir = RenderFixtureDir();
  c.width = width;
  c.height = height;
  c.wallStartMs = 1'700'000'000'000;
  return c;
}

/// Collects error lines while alive; restores the previous sink after.
class ErrorCapture {
 public:
  ErrorCapture() {
    previous_ = SetLogSink([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors.emplace_back(line);
    });
  }
  ~ErrorCapture() { SetLogSink(previous_); }
  size_t CountContaining(const std::string& part) const {
    size_t n = 0;
    for (const auto& e : errors) n += e.find(part) != std::string::npos;
    return n;
  }
  std::vector<std::string> errors;

 private:
  LogSink previous_;
};

}  // namespace eng::test

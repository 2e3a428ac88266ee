// Set-up of the tests against a real Socket.IO server (the game server or the
// scriptable peer):
// a headless engine running frames as the game does, the progress store
// with its hooks (so the session start carries the real profile), quick
// reconnection waits, and every log line of the run captured.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "content/app_config.h"
#include "content/remote_app_config.h"
#include "engine/core/log.h"
#include "foundation/constant.h"
#include "foundation/network_behaviour.h"
#include "online/connection_manager.h"
#include "progress/protected/anti_cheat_pref.h"
#include "progress/game_manager.h"
#include "progress/progress_hooks.h"
#include "tests/engine/core/test_engine.h"
#include "tests/online/node_process.h"

namespace online_test {

class LiveConnectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HaveNode()) GTEST_SKIP() << "node is not installed: the online tests need it for the game server";
    ResetAll();
    Constant::SHOW_LOG = true;
    previousSink_ = eng::SetLogSink([this](eng::LogLevel level, std::string_view line) {
      lines.emplace_back(line);
      if (level == eng::LogLevel::Error) errors.emplace_back(line);
    });
    engine = std::make_unique<eng::Engine>(eng::test::HeadlessConfig());
    InstallProgressHooks();
    GameManager::Init();
    ConnectionManager::options.reconnectionDelay = std::chrono::milliseconds(100);
    ConnectionManager::options.reconnectionDelayMax = std::chrono::milliseconds(400);
  }

  void TearDown() override {
    if (!engine) return;
    engine.reset();  // destroys the connection's singleton, which closes it
    for (const std::string& line : lines)
      for (const std::string& secret : secrets) EXPECT_EQ(line.find(secret), std::string::npos) << line;
    eng::SetLogSink(std::move(previousSink_));
    ResetAll();
    Constant::SHOW_LOG = false;
  }

  static void ResetAll() {
    ConnectionManager::ResetForTests();
    NetworkBehaviour::SetMessageSender(nullptr);
    GameManager::ResetForTests();
    RemoteAppConfig::ResetForTests();
    AppConfig::ResetForTests();
    AntiCheatPref::SetStore(nullptr);
  }

  /// Starts a peer or the game server, or fails the test.
  template <class Process>
  void StartPeer(Process& process) {
    std::string error;
    ASSERT_TRUE(process.Start(error)) << error;
  }

  /// The start-up's connection step, pointed at `url`.
  void Connect(const std::string& url) {
    RemoteAppConfig::CONFIG.serverUrl = url;
    ConnectionManager::InitConnection();
  }

  /// Runs frames until `done` holds; false when `limit` passes first.
  bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      engine->Step();
      ++frames;
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }
  void RunFrames(int count) {
    for (int i = 0; i < count; ++i, ++frames) engine->Step();
  }

  /// Whether a written log line contains `text`.
  bool Logged(const std::string& text) const {
    for (const std::string& line : lines)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }

  /// Connects to `url` and waits for the whole session start.
  void StartSession(const std::string& url) {
    Connect(url);
    ASSERT_TRUE(RunUntil([] { return GameManager::sCGetRank && GameManager::challengeInfo; }))
        << "the session start did not finish: " << ::testing::PrintToString(lines);
  }
  void StartSession(const PeerProcess& peer) { StartSession(peer.Url()); }

  std::unique_ptr<eng::Engine> engine;
  std::vector<std::string> lines, errors;
  std::vector<std::string> secrets;  ///< no log line may show these
  long frames = 0;

 private:
  eng::LogSink previousSink_;
};

}  // namespace online_test

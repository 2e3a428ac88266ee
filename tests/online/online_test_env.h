// Shared set-up of the connection's tests: a headless engine with an
// in-memory store, the connection and the configuration back to their start,
// every log line captured (and checked for the secrets the tests use), the
// frames the game emits captured through the socket seam, and hooks that
// record what the replies hand to the progress store.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/app_config.h"
#include "content/remote_app_config.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "foundation/constant.h"
#include "foundation/event_manager.h"
#include "online/connection_log.h"
#include "online/connection_manager.h"
#include "online/messages/sc_replies.h"
#include "online/online_hooks.h"
#include "online/stored_replies.h"
#include "progress/protected/anti_cheat_pref.h"
#include "tests/engine/core/test_engine.h"

namespace online_test {

/// Secrets the tests put into frames; no log line may show them.
inline const std::vector<std::string> kSecrets = {"tk-SECRET-1234", "lb-SECRET-5678", "push-SECRET-9"};

class OnlineTest : public ::testing::Test {
 protected:
  OnlineTest() {
    Reset();
    Constant::SHOW_LOG = true;
    previousSink_ = eng::SetLogSink([this](eng::LogLevel level, std::string_view line) {
      lines.emplace_back(line);
      if (level == eng::LogLevel::Error) errors.emplace_back(line);
    });
  }
  ~OnlineTest() override {
    ConnectionManager::Pump();
    for (const std::string& line : lines)
      for (const std::string& secret : kSecrets) EXPECT_EQ(line.find(secret), std::string::npos) << line;
    eng::SetLogSink(std::move(previousSink_));
    Reset();
    Constant::SHOW_LOG = false;
  }

  static void Reset() {
    ConnectionManager::ResetForTests();
    RemoteAppConfig::ResetForTests();
    AppConfig::ResetForTests();
    AntiCheatPref::SetStore(nullptr);
  }

  /// The socket seam: every emitted frame, parsed.
  void AttachSocket() {
    ConnectionManager::SetEmitter([this](const std::string& event, const std::string& argument) {
      EXPECT_EQ(event, "msg");
      sent.push_back(nlohmann::json::parse(argument));
    });
  }
  std::vector<std::string> SentNames() const {
    std::vector<std::string> names;
    for (const nlohmann::json& frame : sent) names.push_back(frame["name"]);
    return names;
  }

  /// Hooks that record what reaches the progress store.
  void RecordHooks() {
    OnlineHooks& hooks = OnlineHooks::Current();
    hooks.playerId = [] { return std::string("PID_TEST"); };
    hooks.keepInitSession = [this](const SCInitSession& m) { kept.push_back("session " + m.countryCode); };
    hooks.keepChallengeInfo = [this](const SCGetChallengeInfo& m) {
      kept.push_back("challenge " + std::to_string(m.challengeInfo->level) + " next " +
                     (m.nextChallengeInfo ? std::to_string(m.nextChallengeInfo->level) : "none"));
    };
    hooks.keepRank = [this](const SCGetRank& m) { kept.push_back("rank " + std::to_string(m.rank)); };
  }

  /// Runs the receive path on a frame {"name", "body"}, and the store's
  /// writes that the end of the frame's deliveries makes.
  static void Receive(const std::string& name, const nlohmann::json& body) {
    ConnectionManager::OnMessage(nlohmann::json{{"name", name}, {"body", body}}.dump());
    stored_replies::Flush();
  }

  /// Every key of the store with its value, to see that nothing changed.
  std::map<std::string, std::string> StoreSnapshot() {
    std::map<std::string, std::string> snapshot;
    for (const char* key : {"pref_challenge_info", "pref_next_challenge_info", "pref_sc_get_rank",
                            "pref_sc_get_leader_board_all", "pref_sc_get_leader_board_country", "pref_app_config",
                            "anticheat_pref_app_config", "anticheat_pref_sc_get_rank_access_token"})
      snapshot[key] = prefs().HasKey(key) ? prefs().GetString(key) : "(absent)";
    return snapshot;
  }

  eng::Prefs& prefs() { return engine.prefs(); }

  eng::Engine engine{eng::test::HeadlessConfig()};
  std::vector<std::string> lines, errors;
  std::vector<nlohmann::json> sent;
  std::vector<std::string> kept;

 private:
  eng::LogSink previousSink_;
};

/// Counts what the bus delivers under some names.
class BusRecorder {
 public:
  explicit BusRecorder(std::vector<std::string> names) : names_(std::move(names)) {
    for (const std::string& name : names_)
      EventManager::AddEvent(name, this, [this, name](EventArgs args) {
        const auto* message = args.size() == 1 ? dynamic_cast<const MessageIn*>(args[0]) : nullptr;
        received.push_back(name + (message ? " status " + std::to_string(message->status) : " ?"));
      });
  }
  ~BusRecorder() {
    for (const std::string& name : names_) EventManager::RemoveEvent(name, this);
  }
  std::vector<std::string> received;

 private:
  std::vector<std::string> names_;
};

}  // namespace online_test

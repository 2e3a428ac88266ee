// The realtime connection's cost on the main thread: decoding and
// dispatching incoming frames (10,000 a run, by kind: the figure to watch is
// the time per frame, to stay under 20 us), and whole frames of level 5
// while a server floods the connection with 10,000 replies a second (the
// figures to watch: the worst and the 99th-percentile frame, to stay under
// the 16.7 ms of a 60 Hz screen).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/online_flood_peer.h"
#include "content/remote_app_config.h"
#include "engine/core/engine.h"
#include "foundation/constant.h"
#include "foundation/event_manager.h"
#include "online/connection_log.h"
#include "online/connection_manager.h"
#include "online/stored_replies.h"
#include "progress/protected/anti_cheat_pref.h"
#include "progress/game_manager.h"
#include "progress/progress_hooks.h"
#include "tests/game/autopilot/autopilot_env.h"

namespace {

constexpr int kFramesPerRun = 10000;

nlohmann::json Row(int rank) {
  return {{"rank", rank}, {"playerId", "PID_" + std::to_string(rank)}, {"name", "Player " + std::to_string(rank)},
          {"avatar", "https://pictures.example.com/" + std::to_string(rank) + ".png"}, {"totalStar", 180 - rank % 180},
          {"countryCode", "VN"}};
}

/// One reply of each kind, as a server sends it.
std::string Frame(const std::string& kind) {
  const nlohmann::json base = {{"status", 0}, {"msg", "ok"}, {"accessToken", ""}};
  nlohmann::json body = base;
  std::string name;
  if (kind == "rank") {
    name = "SC_GET_RANK";
    body.update({{"rank", 42}, {"rankPoint", 12.5}});
  } else if (kind == "leaderboard") {
    name = "SC_GET_LEADER_BOARD";
    nlohmann::json top = nlohmann::json::array();
    for (int r = 1; r <= 100; ++r) top.push_back(Row(r));
    body.update({{"playerId", "PID_42"}, {"area", 0}, {"top100", top}, {"topNearby", nlohmann::json::array({Row(41), Row(43)})},
                 {"myItem", Row(42)}});
  } else if (kind == "challenge") {
    name = "SC_GET_CHALLENGE_INFO_2";
    body["challengeInfo"] = {{"level", 7}, {"paths", {1, 2, 3, 4}}, {"stars", {5, 6}}, {"levelType", 1}};
  } else if (kind == "daily_quest") {
    name = "SC_GET_LIST_DAILY_QUEST";
    nlohmann::json quests = nlohmann::json::array();
    for (int q = 0; q < 12; ++q) quests.push_back({{"level", q + 1}, {"day", "Day " + std::to_string(q + 1)}});
    body.update({{"page", 0}, {"dailyQuestInfos", quests}, {"endNext", false}, {"endPrev", true}});
  } else {
    name = "SC_UNKNOWN";
  }
  return nlohmann::json{{"name", name}, {"body", body}}.dump();
}

/// A headless engine with the progress hooks and a subscriber for every reply.
struct ReceiveEnv {
  ReceiveEnv() {
    Constant::SHOW_LOG = false;
    InstallProgressHooks();
    GameManager::Init();
    for (const char* name : {"SC_GET_RANK", "SC_GET_LEADER_BOARD", "SC_GET_CHALLENGE_INFO_2", "SC_GET_LIST_DAILY_QUEST"})
      EventManager::AddEvent(name, this, [this](EventArgs) { ++handled; });
  }
  ~ReceiveEnv() {
    for (const char* name : {"SC_GET_RANK", "SC_GET_LEADER_BOARD", "SC_GET_CHALLENGE_INFO_2", "SC_GET_LIST_DAILY_QUEST"})
      EventManager::RemoveEvent(name, this);
    ConnectionManager::ResetForTests();
    GameManager::ResetForTests();
  }
  static eng::EngineConfig Config() {
    eng::EngineConfig config;
    config.headless = true;
    config.render = false;
    config.audio = false;
    config.dataDir = BENCH_DATA_DIR;
    config.prefsPath = ":memory:";
    return config;
  }
  eng::Engine engine{Config()};
  int64_t handled = 0;
};

// 10,000 frames of one kind through the main thread's part of the receive
// path, as the client delivers them (parsed on its network thread): decode
// into the registered type, Execute (which keeps the replies to store), the
// bus, and the store's writes once per frame of deliveries. With `parseHere` the parse is done here too, as for a frame whose
// argument was not JSON text.
void BM_ReceiveFrames(benchmark::State& state, const std::string& kind, bool parseHere) {
  ReceiveEnv env;
  const std::string frame = Frame(kind);
  const nlohmann::json parsed = nlohmann::json::parse(frame);
  for (auto _ : state) {
    for (int i = 0; i < kFramesPerRun; ++i) {
      ConnectionManager::OnMessage(frame, parseHere ? nullptr : &parsed);
      // The store is written at the end of a frame's deliveries, as the pump does.
      if ((i + 1) % ConnectionManager::kMaxDeliveriesPerFrame == 0) stored_replies::Flush();
    }
    stored_replies::Flush();
    state.PauseTiming();
    ConnectionLog::Clear();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kFramesPerRun);
  // Seconds per frame (printed with an SI prefix: "4u" is 4 us).
  state.counters["per_frame"] = benchmark::Counter(static_cast<double>(state.iterations() * kFramesPerRun),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["bytes"] = static_cast<double>(frame.size());
}
BENCHMARK_CAPTURE(BM_ReceiveFrames, rank, std::string("rank"), false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReceiveFrames, challenge, std::string("challenge"), false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReceiveFrames, daily_quest_page, std::string("daily_quest"), false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReceiveFrames, unknown_name, std::string("unknown"), false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReceiveFrames, leaderboard_100_rows, std::string("leaderboard"), false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReceiveFrames, rank_parsed_here, std::string("rank"), true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReceiveFrames, leaderboard_parsed_here, std::string("leaderboard"), true)->Unit(benchmark::kMillisecond);

// Frames of level 5 (the autopilot playing) while the server sends 10,000
// rank replies a second, each stored: the connection's network thread reads
// them and the main thread handles up to 256 a frame.
void BM_Level5FrameWithBusyConnection(benchmark::State& state) {
  auto run = std::make_unique<autopilot_test::LevelRun>();
  run->Open(BENCH_DATA_DIR, 5, /*autoplay=*/true);
  InstallProgressHooks();
  GameManager::Init();
  bench_support::FloodPeer peer(Frame("rank"), 10000);
  RemoteAppConfig::CONFIG.serverUrl = peer.Url();
  ConnectionManager::InitConnection();
  for (int i = 0; i < 200 && !ConnectionManager::connected; ++i) {
    run->engine->Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  int64_t received = 0;
  EventManager::AddEvent("SC_GET_RANK", &received, [&received](EventArgs) { ++received; });
  std::vector<double> frameMs;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    run->engine->Step();
    frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    state.PauseTiming();
    // Paced as a 60 Hz screen, so that the flood arrives at its real rate.
    std::this_thread::sleep_until(start + std::chrono::microseconds(16667));
    state.ResumeTiming();
  }
  EventManager::RemoveEvent("SC_GET_RANK", &received);
  std::sort(frameMs.begin(), frameMs.end());
  state.counters["connected"] = ConnectionManager::connected ? 1 : 0;
  state.counters["replies_per_frame"] = static_cast<double>(received) / static_cast<double>(frameMs.size());
  state.counters["p50_ms"] = frameMs[frameMs.size() / 2];
  state.counters["p99_ms"] = frameMs[frameMs.size() * 99 / 100];
  state.counters["max_ms"] = frameMs.back();
  ConnectionManager::ResetForTests();
  run.reset();
}
BENCHMARK(BM_Level5FrameWithBusyConnection)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

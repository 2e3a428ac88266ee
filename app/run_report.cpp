/*
 * Watches the current game scene, decides how its attempt ended and writes the outcome as JSON.
 * SessionWatch hooks the scene's dialog callback in Poll, and result() combines the last dialog
 * with the scene's own state. MakeReport copies the figures out while the scene still exists.
 * ReportJson then fixes the key names and their order, and IsMachineFigure names the keys a
 * comparison between runs must leave out.
 */
#include "app/run_report.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "game/game_scene.h"
#include "progress/game_manager.h"

namespace app {

const char* RunResultName(RunResult result) {
  switch (result) {
    case RunResult::WIN: return "WIN";
    case RunResult::GAME_OVER: return "GAME_OVER";
    case RunResult::RUNNING: break;
  }
  return "RUNNING";
}

SessionWatch::~SessionWatch() {
  // The callback holds `this`, so it must not outlive the watch. A scene that is no longer the
  // current one is not touched, as the pointer may be stale.
  if (hooked_ && GameManager::game == hooked_) hooked_->onDialogRequested = nullptr;
}

void SessionWatch::Poll() {
  GameScene* game = GameManager::game;
  // Hooks each new scene once; hooking on every frame would wrap the callback in itself again and
  // again.
  if (!game || game == hooked_) return;
  hooked_ = game;
  // A dialog from the last attempt must not count as a loss in this one.
  lastDialog_.clear();
  // Kept and called from the new callback, so an existing handler still gets its dialogs.
  auto previous = game->onDialogRequested;
  game->onDialogRequested = [this, previous](const std::string& dialog) {
    lastDialog_ = dialog;
    if (previous) previous(dialog);
    else eng::LogInfo("GameScene: dialog " + dialog + " would open here");
  };
}

const GameScene* SessionWatch::game() const { return hooked_ && GameManager::game == hooked_ ? hooked_ : nullptr; }

RunResult SessionWatch::result() const {
  const GameScene* g = game();
  if (!g) return RunResult::RUNNING;
  if (g->state == GameState::WIN) return RunResult::WIN;
  // Lost: the game-over dialog opens, or the revive dialog, which only a
  // player's answer could get past.
  const bool lostDialog = lastDialog_.rfind("GameOver", 0) == 0 || lastDialog_ == "Revive";
  // The GAME_OVER state alone is not enough: without gameOverShown, the last dialog must be one of
  // the losing ones.
  if (g->gameOverShown || (g->state == GameState::GAME_OVER && lostDialog)) return RunResult::GAME_OVER;
  return RunResult::RUNNING;
}

RunReport MakeReport(const SessionWatch& watch, uint64_t frames, double wallSeconds, const std::string& scene) {
  RunReport r;
  r.scene = scene;
  r.frames = frames;
  r.result = watch.result();
  // 600 frames in 4 seconds give 150; a zero time gives 0 instead of a division by zero.
  r.fps = wallSeconds > 0 ? static_cast<double>(frames) / wallSeconds : 0;
  if (const GameScene* g = watch.game()) {
    r.level = g->level;
    r.timePlay = g->timePlay;
    r.coins = g->numCollectedCoin;
    r.score = g->score;
    r.stars = g->CalcNumStar();
    r.deaths = g->numDeath;
    r.kills = g->numKilledEnemy;
    r.bricks = g->numBreakedBrick;
    r.leaves = g->leaf;
    r.starIds = g->GetListStarCollectedId();
  } else {
    // With no attempt to read, only the selected level is known and the play figures stay zero.
    r.level = GameManager::selectedLevel;
  }
  return r;
}

std::string ReportJson(const RunReport& r) {
  // The ordered type keeps the keys as inserted, so reports compare line by line.
  nlohmann::ordered_json j;
  j["scene"] = r.scene;
  j["level"] = r.level;
  j["result"] = RunResultName(r.result);
  j["frames"] = r.frames;
  // Rounded to thousandths: 12.3456 becomes 12.346.
  j["timePlay"] = std::round(r.timePlay * 1000.0) / 1000.0;
  j["coins"] = r.coins;
  j["score"] = r.score;
  j["stars"] = r.stars;
  j["deaths"] = r.deaths;
  j["kills"] = r.kills;
  j["bricks"] = r.bricks;
  j["leaves"] = r.leaves;
  j["starIds"] = r.starIds;
  j["fps"] = std::round(r.fps);
  auto ms = [](double v) { return std::round(v * 10.0) / 10.0; };
  j["startMs"] = ms(r.startMs);
  j["firstLevelFrameMs"] = ms(r.firstLevelFrameMs);
  if (r.tapToLevelFrameMs > 0) {
    j["tapToLevelFrameMs"] = ms(r.tapToLevelFrameMs);
    j["tapToLevelFrameCpuMs"] = ms(r.tapToLevelFrameCpuMs);
  }
  j["longestFrameMs"] = ms(r.longestFrameMs);
  j["longestFrameCpuMs"] = ms(r.longestFrameCpuMs);
  j["peakRssMb"] = ms(r.peakRssMb);
  j["peakTextureMb"] = ms(r.peakTextureMb);
  j["renderer"] = r.renderer;
  j["rasterised"] = r.rasterised;
  j["rastersRead"] = r.rastersRead;
  j["rasterisedOnMainThread"] = r.rasterisedOnMainThread;
  return j.dump(2);
}

// A new key in ReportJson that varies between runs must be added here too, or TraceJson will keep
// it and equal plays will differ.
bool IsMachineFigure(std::string_view key) {
  for (const char* k : {"fps", "startMs", "firstLevelFrameMs", "tapToLevelFrameMs", "tapToLevelFrameCpuMs", "longestFrameMs", "longestFrameCpuMs", "peakRssMb", "peakTextureMb", "renderer", "rasterised",
                        "rastersRead", "rasterisedOnMainThread"})
    if (key == k) return true;
  return false;
}

bool WriteReport(const std::string& path, const RunReport& report, std::string* error) {
  const std::string text = ReportJson(report) + "\n";
  if (path == "-") {
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
    return true;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) out << text;
  // Catches a failed open as well, since the write is skipped then.
  if (!out) {
    if (error) *error = std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace app

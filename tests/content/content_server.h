// The game server (server/, Node.js) as a child process on a free loopback
// port, for the content tests: a folder of published bundles and a remote
// configuration file in a temporary folder of its own, and ways to publish
// into them. Stopped and removed when the object goes.
#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "content/bundle/manifest.h"

extern char** environ;

namespace content_test {

/// A temporary folder, removed with everything in it.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "content-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class ContentServer {
 public:
  ContentServer() {
    bundles_ = dir_.path() / "bundles";
    std::filesystem::create_directories(bundles_);
    SetConfig(nlohmann::json::object());
    const nlohmann::json settings = {{"port", 0},
                                     {"database", ":memory:"},
                                     {"logLevel", "warn"},
                                     {"bundles", {{"folder", bundles_.string()}}},
                                     {"remoteConfig", {{"file", (dir_.path() / "remote.json").string()}}}};
    WriteFile(dir_.path() / "settings.json", settings.dump());
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string script = std::string(TEST_DATA_DIR) + "/../server/bin/server.js";
    const std::string settingsFile = (dir_.path() / "settings.json").string();
    const char* argv[] = {"node", script.c_str(), "--settings", settingsFile.c_str(), nullptr};
    const int rc = posix_spawnp(&pid_, "node", &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (rc != 0) {
      close(out[0]);
      throw std::runtime_error("cannot start node");
    }
    // The first line is "listening on http://127.0.0.1:PORT/socket.io/".
    std::string line;
    char c;
    while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
    close(out[0]);
    const size_t colon = line.rfind(':');
    if (line.rfind("listening on ", 0) != 0 || colon == std::string::npos) {
      Stop();
      throw std::runtime_error("the server did not start: \"" + line + "\"");
    }
    port_ = std::stoi(line.substr(colon + 1));
  }
  ~ContentServer() { Stop(); }

  /// "http://127.0.0.1:PORT"
  std::string Origin() const { return "http://127.0.0.1:" + std::to_string(port_); }
  std::string BundlesUrl() const { return Origin() + "/bundles/"; }
  std::string ConfigUrl() const { return Origin() + "/config"; }

  /// Publishes bundle bytes with a manifest of their CRC (or of `manifestCrc`).
  void Publish(const std::string& name, const std::string& bytes, std::optional<uint32_t> manifestCrc = {}) {
    WriteFile(bundles_ / name, bytes);
    WriteFile(bundles_ / (name + ".manifest"),
              content::WriteManifest(manifestCrc.value_or(content::Crc32(bytes)), name, ""));
  }
  void RemoveBundleFile(const std::string& name) { std::filesystem::remove(bundles_ / name); }
  void WriteManifestText(const std::string& name, const std::string& text) { WriteFile(bundles_ / (name + ".manifest"), text); }

  /// The remote configuration file; a later mtime makes the server read it again.
  void SetConfig(const nlohmann::json& values, int cacheExpirySeconds = 0) {
    SetConfigText(nlohmann::json{{"values", values}, {"cacheExpirySeconds", cacheExpirySeconds}}.dump());
  }
  void SetConfigText(const std::string& text) {
    const auto file = dir_.path() / "remote.json";
    WriteFile(file, text);
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() + std::chrono::seconds(++edits_));
  }

 private:
  void Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
  }

  TempDir dir_;
  std::filesystem::path bundles_;
  pid_t pid_ = -1;
  int port_ = 0;
  int edits_ = 0;
};

}  // namespace content_test

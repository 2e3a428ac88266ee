// ContentUpdate: the two-phase content update the scenes run: a small first
// list of bundles (so that level 1 is there quickly), then the full list.
// The splash scene calls it with its three actions (finish, error, progress)
// and goes on after an error; a remote-configuration fetch calls it with none
// when updating in the splash is off. The scene base forwards to this.
#pragma once

#include <functional>
#include <string>

class ContentUpdate {
 public:
  using Action = std::function<void()>;
  using ErrorAction = std::function<void(const std::string& error)>;
  /// (progress 0..1 of the current file, file index) of the full list.
  using ProgressAction = std::function<void(float progress, int fileIndex)>;

  /// Each action may be empty.
  static void CheckAndDownloadAssetBundle(Action downloadFinish, ErrorAction downloadError,
                                          ProgressAction downloadProgress);
};

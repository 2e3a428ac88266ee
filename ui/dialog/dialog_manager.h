// DialogManager: what the rest of the game asks about dialogs. showingDialog
// is one flag, not a count: any request shown sets it, and any shown request
// that really closes clears it, even while another dialog stays open under
// it (the scenes' Back key handlers consult it).
#pragma once

#include <string>

class DialogManager {
 public:
  DialogManager() = delete;

  static inline bool showingDialog = false;
  /// Class name of the last request shown ("DialogGamePause"); "" when the
  /// last shown one has closed.
  static inline std::string currentDialog;

  static void ResetForTests() {
    showingDialog = false;
    currentDialog.clear();
  }
};

// Input: one snapshot of the logical keys and the pointers per frame, built in
// BeginFrame before anything else runs. Sources, merged in this order:
//   live devices (keyboard, gamepads, mouse, touch; only with a window), or a
//   replay file when one is loaded (live keys and pointers are then ignored);
//   then whatever code injected (tests), on top.
// Key edges are also kept for the physics step (PressedSinceStep and
// ReleasedSinceStep), so a step that follows a frame without one still sees them.
// A recorder can write every frame's result to a replay file.
// Pointer positions are screen pixels of the renderer, origin top-left.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/input_frame.h"
#include "engine/input/key_bindings.h"
#include "engine/input/step_latch.h"

namespace eng {

class Engine;
struct EngineConfig;
class SdlInputSource;
class ReplayWriter;
struct Replay;

/// A pointer in this frame's snapshot.
struct PointerState {
  int id = kMousePointerId;  ///< 0 the mouse, 1 and up touch fingers
  Vec2 position;             ///< pixels, origin top-left
  bool down = false;         ///< button or finger down now
  bool pressed = false;      ///< went down this frame
  bool released = false;     ///< went up this frame (a lifted finger appears once more, up)
};

class Input {
 public:
  Input(Engine& engine, const EngineConfig& config);
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  /// Polls the platform (or the replay) and builds this frame's snapshot.
  void BeginFrame();
  /// The window was closed or the system asked the game to end.
  bool quitRequested() const { return quit_; }
  /// This frame the window lost the focus, was minimised or the app went to
  /// the background; or came back.
  bool focusLost() const { return focusLost_; }
  bool focusGained() const { return focusGained_; }

  // --- which physical keys drive the logical ones ---------------------------------
  KeyBindings& bindings() { return bindings_; }
  const KeyBindings& bindings() const { return bindings_; }
  /// The physical key (SDL scancode) or gamepad button that went down this
  /// frame, or -1: what a menu that waits for "press a key" takes.
  int scancodePressed() const { return scancodePressed_; }
  int padButtonPressed() const { return padButtonPressed_; }

  // --- text entry --------------------------------------------------------------------
  /// While on, typed text is collected (and a phone shows its keyboard).
  void SetTextInput(bool on);
  bool textInput() const { return textInput_; }
  /// What was typed this frame (UTF-8), and how often Backspace was pressed.
  const std::string& typedText() const { return typedText_; }
  int backspaces() const { return backspaces_; }

  // --- this frame's snapshot --------------------------------------------------
  bool Held(Key k) const { return current_.held(k); }
  bool Pressed(Key k) const { return current_.held(k) && !previous_.held(k); }
  bool Released(Key k) const { return !current_.held(k) && previous_.held(k); }
  /// For code that runs per physics step (FixedUpdate): the key went down, or
  /// up, after the previous step. An edge in a frame without a step is kept
  /// for the next one, so no step-read press or release is lost.
  bool PressedSinceStep(Key k) const { return pressedForStep_[static_cast<size_t>(k)].Get(clock()); }
  bool ReleasedSinceStep(Key k) const { return releasedForStep_[static_cast<size_t>(k)].Get(clock()); }
  /// Seconds the key has been held at the start of this frame: 0 in the frame
  /// it went down, and 0 while it is up.
  float HeldTime(Key k) const { return heldTime_[static_cast<size_t>(k)]; }
  InputDevice lastDevice() const { return lastDevice_; }
  /// A finger has touched the screen since the game started (a mouse click
  /// is not a touch). Touch controls show once this is true.
  bool touchSeen() const { return touchSeen_; }
  /// The platform is one where touch is the main input (phones and tablets),
  /// so touch controls belong on screen from the start.
  static bool TouchFirstPlatform();
  /// Every pointer on the screen this frame, by id.
  const std::vector<PointerState>& pointers() const { return pointers_; }
  const PointerState* FindPointer(int id) const;
  /// The raw keys and pointers of this frame, as a recorder writes them.
  const InputFrame& frame() const { return current_; }
  int gamepadCount() const;

  // --- scripted input: applies from the next BeginFrame until changed ----------
  void InjectKey(Key k, bool down);
  /// Puts pointer `id` at `pixels`, down or up. It stays until removed.
  void InjectPointer(int id, Vec2 pixels, bool down);
  void RemoveInjectedPointer(int id);
  void ClearInjected();
  /// A physical key or gamepad button, held or not, mapped through the
  /// bindings like a live one (tests of remapped keys).
  void InjectScancode(int scancode, bool down);
  void InjectPadButton(int button, bool down);
  /// Text typed and Backspace presses for the next frame (while text input is on).
  void InjectText(const std::string& utf8, int backspaces = 0);
  /// The window loses (or gets back) the focus in the next frame.
  void InjectFocusLost() { injectedFocusLost_ = true; }
  void InjectFocusGained() { injectedFocusGained_ = true; }
  /// The window's close button, in the next frame.
  void InjectQuit() { injectedQuit_ = true; }

  // --- replays ------------------------------------------------------------------
  /// Plays a replay file from the next frame on. Throws DataError when the
  /// file is malformed (nothing changes then).
  void LoadReplay(const std::string& path);
  void PlayReplay(Replay replay);
  /// The loaded replay (its header metadata), or nullptr.
  const Replay* replay() const { return replay_.get(); }
  /// True once a loaded replay has run out of frames; keys are all up since.
  bool replayFinished() const { return replayFinished_; }
  /// Records every frame from the next one on; the file is written by
  /// StopRecording (or when the Input goes). The header carries screen=WxH.
  void StartRecording(const std::string& path);
  /// Adds a header value to the recording (level=12, seed=7).
  void SetRecordingMetadata(const std::string& key, const std::string& value);
  bool recording() const { return writer_ != nullptr; }
  /// Writes the file and stops. False with a reason when it cannot be written.
  bool StopRecording(std::string* error = nullptr);

 private:
  InputFrame NextReplayFrame();
  void BuildPointers(const InputFrame& raw);
  const Clock& clock() const;

  Engine& engine_;
  std::unique_ptr<SdlInputSource> live_;
  bool quit_ = false;
  bool focusLost_ = false, focusGained_ = false;
  KeyBindings bindings_;
  int scancodePressed_ = -1, padButtonPressed_ = -1;
  bool textInput_ = false;
  std::string typedText_;
  int backspaces_ = 0;
  // Scripted physical keys and window events.
  std::vector<int> injectedScancodes_, injectedPadButtons_;
  int injectedScancodePressed_ = -1, injectedPadPressed_ = -1;
  std::string injectedText_;
  int injectedBackspaces_ = 0;
  bool injectedFocusLost_ = false, injectedFocusGained_ = false, injectedQuit_ = false;
  InputDevice lastDevice_ = InputDevice::Keyboard;
  bool touchSeen_ = false;

  InputFrame previous_, current_;
  std::array<float, kKeyCount> heldTime_{};
  std::array<StepLatch, kKeyCount> pressedForStep_{}, releasedForStep_{};
  std::vector<PointerState> pointers_;

  InputFrame injected_;
  bool injectedKeysChanged_ = false, injectedPointersChanged_ = false;

  std::unique_ptr<Replay> replay_;
  size_t replayRun_ = 0;
  uint32_t replayFrameInRun_ = 0;
  bool replayFinished_ = false;

  std::unique_ptr<ReplayWriter> writer_;
  std::string recordPath_;
};

}  // namespace eng

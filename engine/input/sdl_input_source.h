// The live devices behind Input when the game has a window: SDL's keyboard,
// mouse, touch and game controller events, mapped onto logical keys and
// pointers. A press and release that both arrive within one frame are kept
// down for that frame and released the next, so no tap is lost and every
// frame's state is complete enough to record in a replay.
#pragma once

#include <bitset>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/input/input_frame.h"
#include "engine/input/key_bindings.h"
#include "engine/sdl/sdl_handles.h"

struct SDL_Window;
union SDL_Event;

namespace eng {

/// What happened to the window and the keyboard this frame, besides keys.
struct SdlFrameEvents {
  bool focusLost = false;    ///< the window lost the focus or was minimised (or the app went to the background)
  bool focusGained = false;  ///< it came back
  int scancodePressed = -1;  ///< the last physical key that went down, or -1
  int padButtonPressed = -1; ///< the last gamepad button that went down, or -1
  std::string text;          ///< text typed while text input is on (UTF-8)
  int backspaces = 0;        ///< Backspace presses while text input is on
};

class SdlInputSource {
 public:
  /// Starts SDL's game controller subsystem; the video one must be running.
  explicit SdlInputSource(SDL_Window* window);
  ~SdlInputSource();
  SdlInputSource(const SdlInputSource&) = delete;
  SdlInputSource& operator=(const SdlInputSource&) = delete;

  /// Drains SDL's event queue and writes the live keys and pointers into
  /// `out`. `drawableW/H`: renderer size in pixels, to scale mouse points and
  /// normalised touch positions. Sets `quit` on a quit request and
  /// `activeDevice` to the device used last this frame, if any.
  void Poll(int drawableW, int drawableH, const KeyBindings& bindings, InputFrame& out, bool& quit,
            std::optional<InputDevice>& activeDevice, SdlFrameEvents& events);
  /// Typed text arrives as text (the phone's keyboard opens) while on.
  void SetTextInput(bool on);
  int gamepadCount() const { return static_cast<int>(pads_.size()); }

 private:
  /// Physical buttons held, with taps shorter than a frame kept for one frame.
  template <size_t N>
  struct Latch {
    std::bitset<N> held, downThisFrame, releaseNext;
    void Press(size_t i);
    void Release(size_t i);
    void NextFrame();  // applies the deferred releases
    void Clear() { held.reset(); downThisFrame.reset(); releaseNext.reset(); }
  };
  static constexpr size_t kScancodes = 512;  // SDL_NUM_SCANCODES
  static constexpr size_t kPadButtons = 32;  // above SDL_CONTROLLER_BUTTON_MAX
  struct Pad {
    sdl::GameController controller;
    Latch<kPadButtons> buttons;
    std::bitset<kKeyCount> stickKeys;  // directions of the left stick past the dead zone
  };
  struct Finger {
    int pointerId = 1;
    Vec2 position;
    bool down = true;
    bool downThisFrame = true;
    bool releaseNext = false;  // lifted in the frame it went down
    bool removeNext = false;   // lifted: reported up once, then gone
  };

  void Handle(const SDL_Event& e, int drawableW, int drawableH, bool& quit, std::optional<InputDevice>& active,
              SdlFrameEvents& events);
  void OpenPad(int deviceIndex);
  void ClosePad(int32_t instanceId);
  void PollSticks(std::optional<InputDevice>& active);
  int FreeFingerId() const;
  Vec2 WindowToPixels(float x, float y, int drawableW, int drawableH) const;

  SDL_Window* window_;
  bool controllerStarted_ = false;
  bool textInput_ = false;
  Latch<kScancodes> keyboard_;
  std::map<int32_t, Pad> pads_;  // by joystick instance id
  bool mouseInside_ = false;
  Vec2 mousePosition_;
  Latch<1> mouseButton_;
  std::map<int64_t, Finger> fingers_;  // by SDL finger id
};

}  // namespace eng

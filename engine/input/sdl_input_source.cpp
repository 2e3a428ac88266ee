// SDL event handling for the live devices: keyboard scancodes and controller
// buttons to logical keys, the left mouse button and touch fingers to
// pointers, controller hot plug, and quit requests.
#include "engine/input/sdl_input_source.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <string>

#include "engine/core/log.h"

namespace eng {
namespace {

/// Stick deflection, as a fraction of full travel, below which it counts as centred.
constexpr float kStickDeadZone = 0.4f;
constexpr float kAxisFull = 32767.f;  // SDL's axis range is -32768..32767

}  // namespace

// The range check comes first because bitset::set throws on an index past its size. Dropping a
// pending release makes down, up, down within one frame end as held.
template <size_t N>
void SdlInputSource::Latch<N>::Press(size_t i) {
  if (i >= N) return;
  held.set(i);
  downThisFrame.set(i);
  releaseNext.reset(i);
}

// A release in the frame of its press is only noted, so that frame still reports the button down
// and NextFrame lets it go. A button from an earlier frame goes up at once.
template <size_t N>
void SdlInputSource::Latch<N>::Release(size_t i) {
  if (i >= N) return;
  if (downThisFrame.test(i)) releaseNext.set(i);
  else held.reset(i);
}

// Must run before the frame's events are handled. The deferred releases have to be applied to held
// before their own bits are cleared.
template <size_t N>
void SdlInputSource::Latch<N>::NextFrame() {
  held &= ~releaseNext;
  releaseNext.reset();
  downThisFrame.reset();
}

SdlInputSource::SdlInputSource(SDL_Window* window) : window_(window) {
  // Added events for the controllers already plugged in arrive with the first poll.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) controllerStarted_ = true;
  else LogError(std::string("Input: no game controller support: ") + SDL_GetError());
  // SDL starts with text input on: off until a text field asks for it, so
  // no on-screen keyboard opens on a phone and no key is taken for typing.
  SDL_StopTextInput();
}

SdlInputSource::~SdlInputSource() {
  pads_.clear();  // the controllers close before their subsystem stops
  if (controllerStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// The flag starts false, matching the stop call in the constructor, and also decides whether
// Handle collects text and Backspace presses.
void SdlInputSource::SetTextInput(bool on) {
  if (on == textInput_) return;
  textInput_ = on;
  if (on) SDL_StartTextInput();
  else SDL_StopTextInput();
}

// Ages last frame's state, applies new events, reads the sticks, then builds the snapshot. The
// quit flag, active device and events are only set or added to here, never cleared, so values from
// an earlier call stay unless the caller resets them.
void SdlInputSource::Poll(int drawableW, int drawableH, const KeyBindings& bindings, InputFrame& out, bool& quit,
                          std::optional<InputDevice>& activeDevice, SdlFrameEvents& events) {
  keyboard_.NextFrame();
  mouseButton_.NextFrame();
  for (auto& [id, pad] : pads_) pad.buttons.NextFrame();
  // A finger that taps within frame 1 is reported down in frame 1, up in frame 2, and erased at
  // the start of frame 3. Testing removeNext before releaseNext is what gives it that one frame as
  // up.
  for (auto it = fingers_.begin(); it != fingers_.end();) {
    Finger& f = it->second;
    if (f.removeNext) {
      it = fingers_.erase(it);
      continue;
    }
    if (f.releaseNext) {
      f.down = false;
      f.removeNext = true;
    }
    f.downThisFrame = false;
    ++it;
  }

  SDL_Event e;
  while (SDL_PollEvent(&e)) Handle(e, drawableW, drawableH, quit, activeDevice, events);
  // Comes after the events, so a controller opened in this frame is read and one just removed is
  // not.
  PollSticks(activeDevice);

  // Rebuilt from nothing each frame. The loops below only switch keys on, so a logical key bound
  // to several buttons stays down until the last of them is released.
  out = InputFrame{};
  // Sampled once all events are in, so the order in which Alt and another key arrived within the
  // frame makes no difference.
  const bool alt = keyboard_.held.test(SDL_SCANCODE_LALT) || keyboard_.held.test(SDL_SCANCODE_RALT);
  for (size_t sc = 0; sc < kScancodes; ++sc)
    if (keyboard_.held.test(sc))
      for (Key k : bindings.KeysOfScancode(static_cast<int>(sc), alt)) out.set(k, true);
  for (const auto& [id, pad] : pads_) {
    out.keys |= pad.stickKeys;
    for (size_t b = 0; b < kPadButtons; ++b)
      if (pad.buttons.held.test(b))
        for (Key k : bindings.KeysOfPadButton(static_cast<int>(b))) out.set(k, true);
  }
  // A held button keeps the mouse pointer present when a drag leaves the window; otherwise it
  // disappears on leaving.
  if (mouseInside_ || mouseButton_.held.any())
    out.SetPointer({kMousePointerId, mousePosition_, mouseButton_.held.test(0)});
  for (const auto& [fid, f] : fingers_) out.SetPointer({f.pointerId, f.position, f.down});
}

void SdlInputSource::Handle(const SDL_Event& e, int drawableW, int drawableH, bool& quit,
                            std::optional<InputDevice>& active, SdlFrameEvents& events) {
  switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING: quit = true; break;
    case SDL_APP_WILLENTERBACKGROUND: events.focusLost = true; break;
    case SDL_APP_DIDENTERFOREGROUND: events.focusGained = true; break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) quit = true;
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
        keyboard_.Clear();  // no key stays stuck
        events.focusLost = true;
      }
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_RESTORED)
        events.focusGained = true;
      if (e.window.event == SDL_WINDOWEVENT_LEAVE) mouseInside_ = false;
      if (e.window.event == SDL_WINDOWEVENT_ENTER) mouseInside_ = true;
      break;
    case SDL_TEXTINPUT:
      if (textInput_) events.text += e.text.text;
      break;
    case SDL_KEYDOWN:
      // Counted before the repeat test, so holding Backspace keeps deleting in a text field.
      if (textInput_ && e.key.keysym.scancode == SDL_SCANCODE_BACKSPACE) ++events.backspaces;
      // An automatic repeat is not a new press: it would mark the key as down this frame again and
      // so delay its release.
      if (e.key.repeat) break;
      keyboard_.Press(static_cast<size_t>(e.key.keysym.scancode));
      events.scancodePressed = static_cast<int>(e.key.keysym.scancode);
      active = InputDevice::Keyboard;
      break;
    case SDL_KEYUP: keyboard_.Release(static_cast<size_t>(e.key.keysym.scancode)); break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // touch already arrives as fingers
      mouseInside_ = true;
      // Mouse events come in window units, which differ from renderer pixels on high-density
      // displays.
      mousePosition_ = WindowToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), drawableW,
                                      drawableH);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      mouseInside_ = true;
      // Taken from the click itself, so the press lands in the right place even with no motion
      // event before it.
      mousePosition_ = WindowToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y), drawableW,
                                      drawableH);
      if (e.type == SDL_MOUSEBUTTONDOWN) mouseButton_.Press(0);
      else mouseButton_.Release(0);
      // Set by clicks only; mouse motion alone does not change the active device.
      active = InputDevice::Pointer;
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;  // the mouse already arrives as pointer 0
      // SDL gives touch positions as fractions of the window, so x = 0.5 on a 1280 pixel wide
      // drawable is 640.
      Vec2 pos{e.tfinger.x * static_cast<float>(drawableW), e.tfinger.y * static_cast<float>(drawableH)};
      active = InputDevice::Pointer;
      auto it = fingers_.find(e.tfinger.fingerId);
      if (e.type == SDL_FINGERDOWN) {
        Finger f;
        // A finger id that returns before its old entry is erased keeps its pointer id, and the
        // fresh Finger discards the pending lift.
        f.pointerId = it != fingers_.end() ? it->second.pointerId : FreeFingerId();
        f.position = pos;
        fingers_[e.tfinger.fingerId] = f;
        break;
      }
      if (it == fingers_.end()) break;
      Finger& f = it->second;
      // Already lifted and waiting to be erased: its last position stays as it was.
      if (f.removeNext) break;
      f.position = pos;
      if (e.type == SDL_FINGERUP) {
        // The same deferral as Latch::Release, kept per finger because a finger must also be
        // removed after its release.
        if (f.downThisFrame) f.releaseNext = true;
        else {
          f.down = false;
          f.removeNext = true;
        }
      }
      break;
    }
    // SDL passes a device index when a controller is added but an instance id when it is removed,
    // so the two values are not interchangeable.
    case SDL_CONTROLLERDEVICEADDED: OpenPad(e.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: ClosePad(e.cdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      auto it = pads_.find(e.cbutton.which);
      if (it == pads_.end()) break;
      if (e.type == SDL_CONTROLLERBUTTONDOWN) {
        it->second.buttons.Press(e.cbutton.button);
        events.padButtonPressed = e.cbutton.button;
        active = InputDevice::Gamepad;
      } else {
        it->second.buttons.Release(e.cbutton.button);
      }
      break;
    }
    default: break;
  }
}

// The device has to be opened before the duplicate check, since the instance id that keys pads_ is
// read from the open handle.
void SdlInputSource::OpenPad(int deviceIndex) {
  sdl::GameController c(SDL_GameControllerOpen(deviceIndex));
  if (!c) {
    LogError(std::string("Input: cannot open game controller: ") + SDL_GetError());
    return;
  }
  int32_t id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c.get()));
  // Already open: SDL counts the reference, and ours goes back as `c` leaves.
  if (pads_.count(id)) return;
  const char* name = SDL_GameControllerName(c.get());
  pads_[id].controller = std::move(c);
  LogInfo(std::string("Input: game controller connected: ") + (name ? name : "unnamed"));
}

void SdlInputSource::ClosePad(int32_t instanceId) {
  auto it = pads_.find(instanceId);
  if (it == pads_.end()) return;
  // Erasing the entry drops its held buttons and stick directions too, so unplugging leaves no key
  // down.
  pads_.erase(it);
  LogInfo("Input: game controller disconnected");
}

// Reads the current axis positions instead of events. A raw x of 16000 is about 0.49 of full
// travel, past the 0.4 dead zone, and gives Right; each axis is tested alone, so diagonals set two
// keys.
void SdlInputSource::PollSticks(std::optional<InputDevice>& active) {
  for (auto& [id, pad] : pads_) {
    float x = SDL_GameControllerGetAxis(pad.controller.get(), SDL_CONTROLLER_AXIS_LEFTX) / kAxisFull;
    float y = SDL_GameControllerGetAxis(pad.controller.get(), SDL_CONTROLLER_AXIS_LEFTY) / kAxisFull;  // down is +
    std::bitset<kKeyCount> keys;
    keys.set(static_cast<size_t>(Key::Left), x < -kStickDeadZone);
    keys.set(static_cast<size_t>(Key::Right), x > kStickDeadZone);
    keys.set(static_cast<size_t>(Key::Up), y < -kStickDeadZone);
    keys.set(static_cast<size_t>(Key::Down), y > kStickDeadZone);
    // Only a direction that was not set last frame counts as use. A stick held still therefore
    // does not keep taking the active device from the keyboard or pointer. The comparison needs
    // the old stickKeys, so they are replaced afterwards.
    if ((keys & ~pad.stickKeys).any()) active = InputDevice::Gamepad;
    pad.stickKeys = keys;
  }
}

// Returns the lowest unused id, starting at 1 because 0 is the mouse: with 1 and 3 taken it gives
// 2. Lifted fingers still in the map keep their ids, so a new finger cannot take one that is still
// being reported up.
int SdlInputSource::FreeFingerId() const {
  for (int id = 1;; ++id) {
    bool used = false;
    for (const auto& [fid, f] : fingers_) used = used || f.pointerId == id;
    if (!used) return id;
  }
}

// With a window 800 units wide and a drawable of 1600 pixels, x = 100 becomes 200.
Vec2 SdlInputSource::WindowToPixels(float x, float y, int drawableW, int drawableH) const {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  // Without a usable window size the point is returned unscaled, which avoids dividing by zero.
  if (ww <= 0 || wh <= 0) return {x, y};
  return {x * static_cast<float>(drawableW) / static_cast<float>(ww),
          y * static_cast<float>(drawableH) / static_cast<float>(wh)};
}

}  // namespace eng

// Input snapshot: merging of the sources, edge detection, held times,
// pointer press and release, replay playback and recording.
#include "engine/input/input.h"

#include <SDL2/SDL_platform.h>

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/replay_reader.h"
#include "engine/input/replay_writer.h"
#include "engine/input/sdl_input_source.h"
#include "engine/render/render_system.h"

namespace eng {

// Builds one input snapshot per frame. BeginFrame polls the live devices, takes a replay frame in
// their place when one is loaded, lays the injected input on top, and derives edges, held times
// and pointer states by comparing the result with the previous frame. The Inject methods only
// store state that the next BeginFrame reads, so they take effect one call later. The merged frame
// also goes to the recorder while one is running.
Input::Input(Engine& engine, const EngineConfig&) : engine_(engine) {
  // Only a window means SDL's video (and so its event queue) is running.
  if (SDL_Window* w = engine_.render().window()) live_ = std::make_unique<SdlInputSource>(w);
}

// Saves a recording that is still running. It is defined here because the header only
// forward-declares the types its unique_ptr members must delete.
Input::~Input() {
  if (writer_ && !StopRecording()) LogError("Input: the recording could not be saved to " + recordPath_);
}

const Clock& Input::clock() const { return engine_.clock(); }

int Input::gamepadCount() const { return live_ ? live_->gamepadCount() : 0; }

// The result points into pointers_, which the next BeginFrame replaces, so it must not be kept
// across frames. A pointer released this frame is still found, with down false.
const PointerState* Input::FindPointer(int id) const {
  for (const auto& p : pointers_)
    if (p.id == id) return &p;
  return nullptr;
}

void Input::BeginFrame() {
  InputFrame raw;
  std::optional<InputDevice> active;
  SdlFrameEvents events;
  if (live_) {
    // Live devices are polled even during a replay, so closing the window and focus changes still
    // get through; only their keys, pointers and active device are dropped.
    InputFrame liveFrame;
    live_->Poll(engine_.render().width(), engine_.render().height(), bindings_, liveFrame, quit_, active, events);
    if (!replay_) raw = std::move(liveFrame);
    else active.reset();
  }
  focusLost_ = events.focusLost || injectedFocusLost_;
  focusGained_ = events.focusGained || injectedFocusGained_;
  if (injectedQuit_) quit_ = true;
  injectedFocusLost_ = injectedFocusGained_ = injectedQuit_ = false;
  // An injected code wins over a live one; -1 means none. Like the focus and quit flags, it is
  // used up by this one frame.
  scancodePressed_ = injectedScancodePressed_ >= 0 ? injectedScancodePressed_ : events.scancodePressed;
  padButtonPressed_ = injectedPadPressed_ >= 0 ? injectedPadPressed_ : events.padButtonPressed;
  injectedScancodePressed_ = injectedPadPressed_ = -1;
  typedText_ = textInput_ ? events.text + injectedText_ : std::string();
  backspaces_ = textInput_ ? events.backspaces + injectedBackspaces_ : 0;
  // Cleared even while text input is off, so text injected then is dropped and does not turn up
  // later.
  injectedText_.clear();
  injectedBackspaces_ = 0;
  if (replay_) {
    raw = NextReplayFrame();
    active = InputDevice::Replay;
  }
  // Keys are OR-ed in: injection can add a held key but cannot lift one that the device or replay
  // holds.
  raw.keys |= injected_.keys;
  for (int sc : injectedScancodes_)
    for (Key k : bindings_.KeysOfScancode(sc)) raw.set(k, true);
  for (int b : injectedPadButtons_)
    for (Key k : bindings_.KeysOfPadButton(b)) raw.set(k, true);
  // An injected pointer replaces a live or replayed one with the same id.
  for (const auto& p : injected_.pointers) raw.SetPointer(p);
  if (injectedKeysChanged_) active = InputDevice::Keyboard;
  if (injectedPointersChanged_) active = InputDevice::Pointer;
  injectedKeysChanged_ = injectedPointersChanged_ = false;
  // With no activity the last device stays. Injected input is checked after the replay, and
  // pointers after keys, so the later one wins.
  if (active) lastDevice_ = *active;

  // The previous frame's length: held times are measured to this frame's start.
  float dt = engine_.clock().unscaledDeltaTime();
  // The old frame must move to previous_ before current_ is overwritten, since every edge below
  // compares the two.
  previous_ = std::move(current_);
  current_ = std::move(raw);
  const Clock& clock = engine_.clock();
  for (int k = 0; k < kKeyCount; ++k) {
    auto key = static_cast<Key>(k);
    const size_t i = static_cast<size_t>(k);
    const bool now = current_.held(key), before = previous_.held(key);
    // A key that goes down in frame 10 has 0 there; if that frame lasts 0.016 s, it has 0.016 in
    // frame 11.
    heldTime_[i] = now && before ? heldTime_[i] + dt : 0.f;
    if (now && !before) pressedForStep_[i].Set(clock);
    if (!now && before) releasedForStep_[i].Set(clock);
  }
  BuildPointers(current_);
  // The recorder gets the merged frame, so injected and replayed input is recorded too.
  if (writer_) writer_->Add(current_);
}

bool Input::TouchFirstPlatform() {
#if defined(__ANDROID__) || defined(__IPHONEOS__)
  return true;
#else
  return false;
#endif
}

// Compares the raw pointers with pointers_, which still holds the previous frame, so the new list
// is built apart and moved in last.
void Input::BuildPointers(const InputFrame& raw) {
  std::vector<PointerState> next;
  next.reserve(raw.pointers.size() + pointers_.size());
  for (const auto& p : raw.pointers) {
    // Any id but the mouse's counts as touch, whether it came from a device, a replay or
    // injection.
    if (p.down && p.id != kMousePointerId) touchSeen_ = true;
    const PointerState* before = FindPointer(p.id);
    bool wasDown = before && before->down;
    next.push_back({p.id, p.position, p.down, p.down && !wasDown, !p.down && wasDown});
  }
  // A pointer that vanished while down (a replay or a script dropping it) is
  // reported released once where it was last seen.
  for (const auto& before : pointers_) {
    // A pointer that was already up is simply dropped. This also ends the extra release entry
    // below after one frame.
    if (!before.down) continue;
    bool stillThere = std::any_of(raw.pointers.begin(), raw.pointers.end(),
                                  [&](const PointerSample& p) { return p.id == before.id; });
    if (!stillThere) next.push_back({before.id, before.position, false, false, true});
  }
  // Vanished pointers were appended at the end, so the order by id has to be restored.
  std::sort(next.begin(), next.end(), [](const PointerState& a, const PointerState& b) { return a.id < b.id; });
  pointers_ = std::move(next);
}

// --- scripted input -----------------------------------------------------------

void Input::InjectKey(Key k, bool down) {
  injected_.set(k, down);
  if (down) injectedKeysChanged_ = true;
}

void Input::InjectPointer(int id, Vec2 pixels, bool down) {
  injected_.SetPointer({id, pixels, down});
  injectedPointersChanged_ = true;
}

// If the pointer was down and no other source supplies that id, the next BeginFrame reports it
// released.
void Input::RemoveInjectedPointer(int id) {
  auto& ps = injected_.pointers;
  ps.erase(std::remove_if(ps.begin(), ps.end(), [id](const PointerSample& p) { return p.id == id; }), ps.end());
}

// Only held state is cleared; presses, text and window events already queued still reach the next
// BeginFrame.
void Input::ClearInjected() {
  injected_ = InputFrame{};
  injectedScancodes_.clear();
  injectedPadButtons_.clear();
}

namespace {
void SetHeld(std::vector<int>& held, int code, bool down) {
  // Erasing first keeps each code in the list at most once, however often it is reported down.
  held.erase(std::remove(held.begin(), held.end(), code), held.end());
  if (down) held.push_back(code);
}
}  // namespace

void Input::InjectScancode(int scancode, bool down) {
  // Read before SetHeld changes the list: repeating a held key is not a new press.
  const bool was = std::find(injectedScancodes_.begin(), injectedScancodes_.end(), scancode) != injectedScancodes_.end();
  SetHeld(injectedScancodes_, scancode, down);
  if (down && !was) {
    injectedScancodePressed_ = scancode;
    injectedKeysChanged_ = true;
  }
}

void Input::InjectPadButton(int button, bool down) {
  const bool was = std::find(injectedPadButtons_.begin(), injectedPadButtons_.end(), button) != injectedPadButtons_.end();
  SetHeld(injectedPadButtons_, button, down);
  if (down && !was) {
    injectedPadPressed_ = button;
    injectedKeysChanged_ = true;
  }
}

void Input::InjectText(const std::string& utf8, int backspaces) {
  injectedText_ += utf8;
  injectedBackspaces_ += backspaces;
}

void Input::SetTextInput(bool on) {
  textInput_ = on;
  if (live_) live_->SetTextInput(on);
}

// --- replays --------------------------------------------------------------------

void Input::LoadReplay(const std::string& path) { PlayReplay(LoadReplayFile(path)); }

// Resets the playback position, so a replay loaded during another starts at its first frame.
void Input::PlayReplay(Replay replay) {
  replay_ = std::make_unique<Replay>(std::move(replay));
  replayRun_ = 0;
  replayFrameInRun_ = 0;
  replayFinished_ = false;
  LogInfo("Input: playing replay " + replay_->file + " (" + std::to_string(replay_->frameCount()) + " frames)");
}

// Each run stands for one input repeated over a number of frames. With runs of 3 and 2 frames,
// calls 1 to 3 return the first, 4 and 5 the second, and call 6 returns an empty frame and sets
// replayFinished_.
InputFrame Input::NextReplayFrame() {
  if (replayRun_ >= replay_->runs.size()) {
    replayFinished_ = true;
    return {};
  }
  // A copy, because the scaling below must not touch the stored run, which later frames read
  // again.
  InputFrame frame = replay_->runs[replayRun_].input;
  if (++replayFrameInRun_ >= replay_->runs[replayRun_].frames) {
    ++replayRun_;
    replayFrameInRun_ = 0;
  }
  int w = engine_.render().width(), h = engine_.render().height();
  if (replay_->screenWidth > 0 && (replay_->screenWidth != w || replay_->screenHeight != h)) {
    // Pointers recorded at 640x360 and played at 1280x720 are scaled by 2, so (100, 50) becomes
    // (200, 100).
    float sx = static_cast<float>(w) / static_cast<float>(replay_->screenWidth);
    float sy = static_cast<float>(h) / static_cast<float>(replay_->screenHeight);
    for (auto& p : frame.pointers) p.position = {p.position.x * sx, p.position.y * sy};
  }
  return frame;
}

void Input::StartRecording(const std::string& path) {
  writer_ = std::make_unique<ReplayWriter>();
  recordPath_ = path;
  writer_->SetMetadata("screen",
                       std::to_string(engine_.render().width()) + "x" + std::to_string(engine_.render().height()));
}

void Input::SetRecordingMetadata(const std::string& key, const std::string& value) {
  if (writer_) writer_->SetMetadata(key, value);
}

bool Input::StopRecording(std::string* error) {
  if (!writer_) return true;
  // Moved out first, so recording is over even when saving fails.
  std::unique_ptr<ReplayWriter> writer = std::move(writer_);
  std::string why;
  bool ok = writer->Save(recordPath_, &why);
  if (ok) LogInfo("Input: recorded " + std::to_string(writer->frameCount()) + " frames to " + recordPath_);
  if (!ok && error) *error = why;
  return ok;
}

}  // namespace eng

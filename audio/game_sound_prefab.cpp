// The sound object: entries, their audio sources, fades.
#include "audio/game_sound_prefab.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/routines/routine.h"
#include "foundation/handler_list.h"

// Template form of the entries (see Sound in the header).
void from_json(const nlohmann::json& j, Sound& s) {
  // Bad data throws instead of being skipped, so a misspelt key shows up at load and not as a
  // sound that stays silent.
  if (!j.is_object()) throw std::runtime_error("a sound entry is an object");
  for (auto& [key, value] : j.items())
    if (key != "sound" && key != "audio" && key != "isMusic")
      throw std::runtime_error("unknown key \"" + key + "\" in a sound entry");
  if (!j.contains("sound") || !j["sound"].is_number_integer())
    throw std::runtime_error("a sound entry needs an integer \"sound\"");
  const int id = j["sound"].get<int>();
  // An empty name serves as the range check: 50 is accepted, 51 is refused.
  if (ESoundName(static_cast<ESound>(id)).empty()) throw std::runtime_error("no sound id " + std::to_string(id));
  s.sound = static_cast<ESound>(id);
  s.isMusic = j.value("isMusic", false);
  // Without "audio" the entry keeps the settings it came with; a fresh Sound has no clip, volume 1
  // and no loop.
  if (j.contains("audio")) {
    const nlohmann::json& a = j["audio"];
    if (!a.is_object()) throw std::runtime_error("\"audio\" is an object");
    s.audio.clip = a.value("clip", std::string());
    s.audio.volume = a.value("volume", 1.f);
    s.audio.loop = a.value("loop", false);
  }
}

void to_json(nlohmann::json& j, const Sound& s) {
  // Writes every key from_json accepts, defaults included, so the result can be read back. The
  // source handle is left out because Start makes it anew.
  j = {{"sound", static_cast<int>(s.sound)},
       {"audio", {{"clip", s.audio.clip}, {"volume", s.audio.volume}, {"loop", s.audio.loop}}},
       {"isMusic", s.isMusic}};
}

GAME_DEFINE_BEHAVIOUR(GameSoundPrefab)

void GameSoundPrefab::DescribeFields(eng::FieldList<GameSoundPrefab>& f) { f.add("sounds", &GameSoundPrefab::sounds); }

void GameSoundPrefab::OnCreate() { engine().DontDestroyOnLoad(&gameObject()); }

// One audio source per entry, on this object; a repeated id is a data error:
// it is reported and the first entry kept.
void GameSoundPrefab::Start() {
  for (Sound& entry : sounds) {
    if (audioMap.contains(entry.sound)) {
      eng::LogError("GameSoundPrefab: sound " + std::string(ESoundName(entry.sound)) +
                    " is listed twice; the first entry is kept");
      continue;
    }
    eng::AudioSource* source = gameObject().AddBehaviour<eng::AudioSource>();
    source->playOnAwake = false;
    source->clip = entry.audio.clip;
    source->volume = entry.audio.volume;
    source->loop = entry.audio.loop;
    // The handle has to be stored before the emplace, which copies the entry: the other methods
    // look only at the copy in audioMap.
    entry.audio.source.Reset(source);
    audioMap.emplace(entry.sound, entry);
  }
}

void GameSoundPrefab::PlaySound(ESound sound, bool /*loop*/) {
  auto it = audioMap.find(sound);
  if (it == audioMap.end()) return;
  eng::AudioSource* source = it->second.audio.source.get();
  if (!source) return;
  // A finished fade-out leaves the level at 0, and the sound would then replay silently. Erasing
  // it brings back level 1, except while a fade of this very sound is running and still owns the
  // level.
  if (!(IsRamping() && rampSound_ == sound)) levels_.erase(sound);
  source->volume = VolumeOf(sound);
  source->Play();
}

void GameSoundPrefab::StopSound(ESound sound) {
  auto it = audioMap.find(sound);
  if (it == audioMap.end()) return;
  if (eng::AudioSource* source = it->second.audio.source.get()) source->Stop();
}

bool GameSoundPrefab::IsPlaySound(ESound sound) const {
  auto it = audioMap.find(sound);
  if (it == audioMap.end()) return false;
  const eng::AudioSource* source = it->second.audio.source.get();
  return source && source->isPlaying();
}

void GameSoundPrefab::StopAllMusic() {
  for (auto& [id, entry] : audioMap)
    if (entry.isMusic && IsPlaySound(id)) StopSound(id);
}

void GameSoundPrefab::VolumnInscrease(ESound sound, float seconds) { StartRamp(sound, seconds, /*down=*/false); }

void GameSoundPrefab::VolumnDescrease(ESound sound, float seconds) { StartRamp(sound, seconds, /*down=*/true); }

float GameSoundPrefab::VolumeLevel(ESound sound) const {
  if (!audioMap.contains(sound)) return -1;
  auto it = levels_.find(sound);
  return it == levels_.end() ? 1.f : it->second;
}

// ramp_ keeps its id after a fade ends by itself, so the routine system has to be asked whether it
// still runs.
bool GameSoundPrefab::IsRamping() const { return ramp_ && engine().routines().IsRunning(ramp_); }

void GameSoundPrefab::SetLevel(ESound sound, float level) {
  auto it = audioMap.find(sound);
  if (it == audioMap.end()) return;
  levels_[sound] = level;
  if (eng::AudioSource* source = it->second.audio.source.get()) source->SetVolume(VolumeOf(sound));
}

float GameSoundPrefab::VolumeOf(ESound sound) const {
  auto it = audioMap.find(sound);
  if (it == audioMap.end()) return 0;
  return it->second.audio.volume * VolumeLevel(sound) * (it->second.isMusic ? musicVolume : soundVolume);
}

// Sources that are not playing are passed over; PlaySound works out their volume afresh when they
// next start.
void GameSoundPrefab::ApplyVolumes() {
  for (auto& [id, entry] : audioMap)
    if (eng::AudioSource* source = entry.audio.source.get(); source && source->isPlaying()) source->SetVolume(VolumeOf(id));
}

// One fade runs at a time for the whole object, not one per id. A new fade stops the running one,
// whose sound stays at the level it had reached. A fade changes the volume only; starting and
// stopping the source is left to the caller.
void GameSoundPrefab::StartRamp(ESound sound, float seconds, bool down) {
  if (!audioMap.contains(sound)) return;
  if (ramp_) StopRoutine(ramp_);
  rampSound_ = sound;
  ramp_ = StartRoutine(Ramp(sound, seconds, down));
}

// n = trunc(seconds / step) steps of 1/n each; the level of step k is worked
// out from k (not summed) so the last step lands exactly. Once the elapsed
// time passes `seconds` the level is set to its end and the fade stops.
eng::Routine GameSoundPrefab::Ramp(ESound sound, float seconds, bool down) {
  // For 0.5 s this gives 2 steps: a fade-in reaches 0.5 after 0.2 s and 1 after 0.4 s, and the
  // third wait passes 0.5 s and ends the loop. The minimum of 1 keeps the division below from
  // dividing by zero for fades shorter than one step.
  const int steps = std::max(1, static_cast<int>(std::trunc(seconds / kRampStepSeconds)));
  // The fade starts from its own end of the range, whatever the level was before.
  SetLevel(sound, down ? 1.f : 0.f);
  for (int k = 1;; ++k) {
    co_await eng::WaitSeconds(kRampStepSeconds);
    // A small allowance so that 10 steps of 0.2 s count as 2 s, not more.
    constexpr double kTimeSlack = 1e-4;
    if (k * static_cast<double>(kRampStepSeconds) > seconds + kTimeSlack) {
      SetLevel(sound, down ? 0.f : 1.f);
      break;
    }
    const float done = std::min(1.f, static_cast<float>(k) / static_cast<float>(steps));
    SetLevel(sound, down ? 1.f - done : done);
  }
  rampSound_ = ESound::NON;
}

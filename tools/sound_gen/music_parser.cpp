// Parser of music recipes (.music).
//
// Format: one statement per line; a word starting with "#" begins a comment.
//
//   tempo 128             beats per minute (default 120)
//   steps 4               steps per beat (default 4: a step is a sixteenth note)
//   swing 0.1             every second step comes this fraction of a step late
//   peak 0.7              scale the finished song so its peak is 0.7 (default 0.7)
//   echo 0.35 0.3 0.25    echo: delay s, feedback 0..0.95, mix; it wraps around
//                         the loop point like everything else
//   seed 3                noise seed (default 1)
//   loop off              a jingle: plays once, its last notes ring out past
//                         the end instead of wrapping to the start (default on)
//
//   instrument <name> <wave | instrument> key=value ...
//       a voice with the voice keys of the .sfx format (see sfx_parser.cpp),
//       plus gate=0.9 (the fraction of a written note that is held). Naming
//       an earlier instrument instead of a wave copies it, then applies the keys.
//       freq= gives a drum sound its fixed pitch.
//   kit <name> <key>=<instrument> ...
//       a drum channel: each key names an instrument played at its own freq.
//
//   pattern <name>
//     <channel>: <step> <step> ...    a channel is an instrument or a kit name;
//     ...                             lines of one channel join up in order
//   end
//       Steps, one word each ("|" between words is a bar line and ignored):
//         C5  F#4  Bb3       a note (melodic channels)
//         C4:maj  A3:min     a chord: maj min 7 maj7 min7 sus2 sus4 dim aug 5 oct
//         C4+E4+G4           notes sounding together
//         k  k+h             kit keys sounding together (kit channels)
//         -                  hold the note before one more step
//         .                  silence
//       Every channel of a pattern has the same number of steps.
//
//   song <pattern> <pattern>+5 <pattern>-2 <melody>&<beat> ...
//       the order of patterns, optionally transposed in semitones (drums are
//       not transposed); patterns joined by "&" play together and must have
//       the same length. Several song lines join up. The song loops: notes
//       ringing past the end sound at the start.
//
// Any mistake is a RecipeError naming the file and line.
#include "tools/sound_gen/music_recipe.h"

#include <algorithm>
#include <optional>

namespace soundgen {
namespace {

struct ChordShape {
  const char* name;
  std::vector<int> intervals;
};

const std::vector<ChordShape>& ChordShapes() {
  static const std::vector<ChordShape> shapes = {
      {"maj", {0, 4, 7}},      {"min", {0, 3, 7}},      {"7", {0, 4, 7, 10}}, {"maj7", {0, 4, 7, 11}},
      {"min7", {0, 3, 7, 10}}, {"sus2", {0, 2, 7}},     {"sus4", {0, 5, 7}},  {"dim", {0, 3, 6}},
      {"aug", {0, 4, 8}},      {"5", {0, 7}},           {"oct", {0, 12}}};
  return shapes;
}

int FindByName(const auto& list, const std::string& name) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].name == name) return static_cast<int>(i);
  return -1;
}

class MusicParser {
 public:
  explicit MusicParser(std::string file) : file_(std::move(file)) {}

  MusicRecipe Parse(std::string_view text) {
    for (const RecipeLine& line : SplitRecipe(text)) {
      const TextPlace at{file_, line.number};
      lastLine_ = line.number;
      if (pattern_) PatternLine(line, at);
      else Statement(line, at);
    }
    if (pattern_) throw RecipeError(file_, pattern_->line, "pattern \"" + pattern_->name + "\" has no end");
    if (recipe_.song.empty()) throw RecipeError(file_, lastLine_, "the music needs a song line");
    return std::move(recipe_);
  }

 private:
  void Statement(const RecipeLine& line, const TextPlace& at) {
    const std::string& word = line.words[0];
    auto one = [&](float lo, float hi) {
      if (line.words.size() != 2) at.Fail("\"" + word + "\" takes one value");
      return ParseNumber(line.words[1], at, lo, hi);
    };
    if (word == "tempo") recipe_.tempo = one(20, 400);
    else if (word == "steps") recipe_.stepsPerBeat = static_cast<int>(one(1, 16));
    else if (word == "swing") recipe_.swing = one(0, 0.5f);
    else if (word == "peak") recipe_.peak = one(0.01f, 0.99f);
    else if (word == "seed") recipe_.seed = static_cast<uint64_t>(one(0, 1e6f));
    else if (word == "loop") {
      if (line.words.size() != 2 || (line.words[1] != "on" && line.words[1] != "off")) at.Fail("loop takes on or off");
      recipe_.loop = line.words[1] == "on";
    } else if (word == "echo") {
      if (line.words.size() < 3 || line.words.size() > 4) at.Fail("echo takes delay, feedback and an optional mix");
      recipe_.echo.delay = ParseNumber(line.words[1], at, 0.005f, 2);
      recipe_.echo.feedback = ParseNumber(line.words[2], at, 0, 0.95f);
      if (line.words.size() == 4) recipe_.echo.mix = ParseNumber(line.words[3], at, 0, 1);
    } else if (word == "instrument") Instrument(line, at);
    else if (word == "kit") Kit(line, at);
    else if (word == "pattern") {
      if (line.words.size() != 2) at.Fail("pattern takes a name");
      if (FindByName(recipe_.patterns, line.words[1]) >= 0)
        at.Fail("pattern \"" + line.words[1] + "\" is defined twice");
      pattern_ = MusicPattern{line.words[1], line.number, {}, 0};
    } else if (word == "song") Song(line, at);
    else if (word == "end") at.Fail("end without a pattern");
    else at.Fail("unknown statement \"" + word + "\"");
  }

  void CheckNewName(const std::string& name, const TextPlace& at) {
    if (FindByName(recipe_.instruments, name) >= 0 || FindByName(recipe_.kits, name) >= 0)
      at.Fail("\"" + name + "\" is defined twice");
  }

  void Instrument(const RecipeLine& line, const TextPlace& at) {
    if (line.words.size() < 3) at.Fail("instrument takes a name and a wave (or an instrument to copy)");
    MusicInstrument inst;
    inst.name = line.words[1];
    CheckNewName(inst.name, at);
    if (int base = FindByName(recipe_.instruments, line.words[2]); base >= 0) {
      inst.voice = recipe_.instruments[static_cast<size_t>(base)].voice;
    } else if (!TryParseWave(line.words[2], &inst.voice.wave)) {
      at.Fail("\"" + line.words[2] + "\" is neither a wave nor an instrument");
    }
    for (size_t i = 3; i < line.words.size(); ++i) {
      std::string key, value;
      SplitKeyValue(line.words[i], at, &key, &value);
      if (!ApplyVoiceKey(inst.voice, key, value, at)) at.Fail("unknown instrument key \"" + key + "\"");
    }
    recipe_.instruments.push_back(std::move(inst));
  }

  void Kit(const RecipeLine& line, const TextPlace& at) {
    if (line.words.size() < 3) at.Fail("kit takes a name and key=instrument pairs");
    MusicKit kit;
    kit.name = line.words[1];
    CheckNewName(kit.name, at);
    for (size_t i = 2; i < line.words.size(); ++i) {
      std::string key, value;
      SplitKeyValue(line.words[i], at, &key, &value);
      int inst = FindByName(recipe_.instruments, value);
      if (inst < 0) at.Fail("kit sound \"" + value + "\" is not an instrument");
      if (recipe_.instruments[static_cast<size_t>(inst)].voice.freq <= 0)
        at.Fail("kit sound \"" + value + "\" needs freq= (drums have a fixed pitch)");
      if (!kit.sounds.emplace(key, inst).second) at.Fail("kit key \"" + key + "\" is given twice");
    }
    recipe_.kits.push_back(std::move(kit));
  }

  void Song(const RecipeLine& line, const TextPlace& at) {
    if (line.words.size() < 2) at.Fail("song needs at least one pattern");
    for (size_t i = 1; i < line.words.size(); ++i) {
      const std::string& word = line.words[i];
      SongEntry entry;
      size_t pos = 0;
      while (pos <= word.size()) {
        size_t amp = word.find('&', pos);
        std::string item = word.substr(pos, amp == std::string::npos ? std::string::npos : amp - pos);
        size_t sign = item.find_first_of("+-");
        SongPart part;
        std::string name = item.substr(0, sign);
        if (sign != std::string::npos) part.transpose = ParseInt(item.substr(sign), at, -36, 36);
        part.pattern = FindByName(recipe_.patterns, name);
        if (part.pattern < 0) at.Fail("song names an unknown pattern \"" + name + "\"");
        const int length = recipe_.patterns[static_cast<size_t>(part.pattern)].length;
        if (entry.parts.empty()) entry.length = length;
        else if (length != entry.length)
          at.Fail("patterns played together differ in length: \"" + word + "\"");
        entry.parts.push_back(part);
        if (amp == std::string::npos) break;
        pos = amp + 1;
      }
      recipe_.song.push_back(std::move(entry));
    }
  }

  void PatternLine(const RecipeLine& line, const TextPlace& at) {
    if (line.words[0] == "end") {
      if (line.words.size() != 1) at.Fail("end takes nothing");
      EndPattern(at);
      return;
    }
    std::string head = line.words[0];
    if (head.size() < 2 || head.back() != ':') at.Fail("expected \"<channel>:\" or end, found \"" + head + "\"");
    const std::string name = head.substr(0, head.size() - 1);
    auto [it, fresh] = pattern_->channels.try_emplace(name);
    MusicChannel& channel = it->second;
    if (fresh) {
      channelOrder_.push_back(name);
      channel.instrument = FindByName(recipe_.instruments, name);
      channel.kit = FindByName(recipe_.kits, name);
      if (channel.instrument < 0 && channel.kit < 0) at.Fail("channel \"" + name + "\" is not an instrument or a kit");
    }
    for (size_t i = 1; i < line.words.size(); ++i) {
      const std::string& word = line.words[i];
      if (word == "|") continue;
      channel.steps.push_back(ParseStep(word, channel, at));
    }
    channelLines_[name] = line.number;
  }

  MusicStep ParseStep(const std::string& word, const MusicChannel& channel, const TextPlace& at) {
    MusicStep step;
    if (word == ".") return step;
    if (word == "-") {
      if (channel.steps.empty() || channel.steps.back().kind == MusicStep::Kind::Rest)
        at.Fail("\"-\" holds nothing: no note before it");
      step.kind = MusicStep::Kind::Hold;
      return step;
    }
    step.kind = MusicStep::Kind::Hit;
    size_t pos = 0;
    while (pos <= word.size()) {
      size_t plus = word.find('+', pos);
      std::string item = word.substr(pos, plus == std::string::npos ? std::string::npos : plus - pos);
      if (item.empty()) at.Fail("empty item in \"" + word + "\"");
      if (channel.kit >= 0) {
        const MusicKit& kit = recipe_.kits[static_cast<size_t>(channel.kit)];
        auto found = kit.sounds.find(item);
        if (found == kit.sounds.end()) at.Fail("kit \"" + kit.name + "\" has no sound \"" + item + "\"");
        step.instruments.push_back(found->second);
      } else {
        AddNotes(item, at, step.notes);
      }
      if (plus == std::string::npos) break;
      pos = plus + 1;
    }
    return step;
  }

  static void AddNotes(const std::string& item, const TextPlace& at, std::vector<int>& notes) {
    size_t colon = item.find(':');
    int root = 0;
    if (!TryParseNote(item.substr(0, colon), &root)) at.Fail("\"" + item + "\" is not a note");
    if (colon == std::string::npos) {
      notes.push_back(root);
      return;
    }
    const std::string quality = item.substr(colon + 1);
    for (const ChordShape& shape : ChordShapes())
      if (quality == shape.name) {
        for (int interval : shape.intervals) notes.push_back(root + interval);
        return;
      }
    at.Fail("unknown chord \"" + quality + "\"");
  }

  void EndPattern(const TextPlace& at) {
    MusicPattern& p = *pattern_;
    if (p.channels.empty()) at.Fail("pattern \"" + p.name + "\" has no channels");
    // Measured against the channel written first, so the error points at the odd one out.
    for (const std::string& name : channelOrder_) {
      int steps = static_cast<int>(p.channels[name].steps.size());
      if (p.length == 0) p.length = steps;
      if (steps != p.length || steps == 0)
        throw RecipeError(file_, channelLines_[name],
                          "channel \"" + name + "\" of pattern \"" + p.name + "\" has " + std::to_string(steps) +
                              " steps, its first channel has " + std::to_string(p.length));
    }
    recipe_.patterns.push_back(std::move(p));
    pattern_.reset();
    channelLines_.clear();
    channelOrder_.clear();
  }

  std::string file_;
  MusicRecipe recipe_;
  std::optional<MusicPattern> pattern_;
  std::map<std::string, int> channelLines_;  // last line of each channel of the open pattern
  std::vector<std::string> channelOrder_;    // channels of the open pattern as first written
  int lastLine_ = 1;
};

}  // namespace

int MusicRecipe::SongSteps() const {
  int steps = 0;
  for (const SongEntry& e : song) steps += e.length;
  return steps;
}

MusicRecipe ParseMusic(std::string_view text, const std::string& file) { return MusicParser(file).Parse(text); }

}  // namespace soundgen

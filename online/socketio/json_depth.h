// How deeply JSON text nests, found without parsing it: a frame nested
// deeper than any message can be refused before a parser or a later walk
// recurses through it.
#pragma once

#include <string_view>

namespace socketio {

/// The deepest nesting of arrays and objects outside strings (0 for a bare
/// value). Text that is not JSON gives some number; the parser refuses it.
inline int JsonDepth(std::string_view text) {
  int depth = 0, deepest = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > deepest) deepest = depth;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

}  // namespace socketio

// The colliders of one character of the cast, fitted to the pictures its
// animator templates play: the standing poses for the normal boxes, the swim
// poses for the swim boxes, in the small and the big form.
#pragma once

#include <string>
#include <vector>

#include "tools/collider_fit/picture_fit.h"

namespace collider_fit {

constexpr int kCharacterCount = 10;

/// "Prefabs/Player/Player<id>" and "Prefabs/Player/anim/Player<id>".
std::string CharacterTemplate(int id);
std::string AnimatorTemplate(int id);

struct CharacterBoxes {
  Box small, big, smallSwim, bigSwim;
};

/// The frames of `states` of one form ("Small" or "Big") of character `id`,
/// as paths under the data folder, with the size the form draws them at.
bool FormFrames(const std::string& dataDir, int id, const std::string& form, const std::vector<std::string>& states,
                std::vector<std::string>& frames, eng::Vec2& size, std::string* error);

/// Fits all four boxes; the sizes are rounded down to a thousandth of a unit
/// and the offsets to the nearest thousandth.
bool FitCharacter(const std::string& dataDir, int id, CharacterBoxes& out, std::string* error);

}  // namespace collider_fit

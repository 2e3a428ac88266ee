// What the world objects of a tree would draw, for preparing it before it
// shows: every sprite renderer (its picture, its animator's frames and the
// pictures other behaviours list as its alternates) and particle system under
// a root, inactive objects included, at their sizes through a camera view.
#pragma once

#include "engine/render/picture_use.h"

namespace eng {

class GameObject;
struct CameraView;

void CollectWorldPictureUses(GameObject& root, const CameraView& view, PictureUses& out);

}  // namespace eng

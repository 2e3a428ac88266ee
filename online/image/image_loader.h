// ImageLoader: shows a picture downloaded from a link in an image widget (the
// players' pictures on the leaderboard rows). The widget keeps the picture it
// was made with (a character) until the download has arrived and passed its
// checks, and keeps it for good when the download fails or is refused. A
// load runs as a routine of the loader: a row that is hidden or removed while
// its picture loads never shows it.
#pragma once

#include <string>

#include "engine/core/object_ref.h"
#include "engine/routines/routine.h"
#include "foundation/base_behaviour.h"

class ImageLoader : public BaseBehaviour {
  GAME_BEHAVIOUR(ImageLoader, BaseBehaviour)
 public:
  /// The image widget that receives the picture; its own object's when not set.
  eng::ObjectRef img;

  static void DescribeFields(eng::FieldList<ImageLoader>& f);
  void OnCreate() override;

  /// Loads `url` into the loader's own `img`, ending a load still running;
  /// the widget shows its first picture again until the new one is there.
  void LoadUrl(const std::string& url);
  /// The routine that loads `url` into `image`; run it on this loader.
  eng::Routine LoadImage(eng::ObjectRef image, std::string url);

 private:
  void RememberFirstPicture();

  std::string firstPicture_;
  bool remembered_ = false;
  eng::RoutineId loading_;
};

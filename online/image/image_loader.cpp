/*
 * Shows a picture fetched from a URL in a UiImage, keeping the widget's first picture until one
 * arrives. LoadUrl puts that first picture back and starts a routine, which advances the store's
 * fetch frame by frame and then fills the widget. A new LoadUrl stops the routine before it.
 */
#include "online/image/image_loader.h"

#include <memory>

#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_image.h"
#include "foundation/handler_list.h"
#include "online/image/picture_store.h"

GAME_DEFINE_BEHAVIOUR(ImageLoader)

void ImageLoader::DescribeFields(eng::FieldList<ImageLoader>& f) { f.add("img", &ImageLoader::img); }

void ImageLoader::OnCreate() {
  if (!img) img.target = eng::ObjectHandle(&gameObject());
  RememberFirstPicture();
}

void ImageLoader::RememberFirstPicture() {
  // Taken once only; later the widget may hold a loaded picture, which must not become the
  // fallback.
  if (remembered_ || !img) return;
  if (auto* image = img->GetBehaviour<eng::UiImage>()) firstPicture_ = image->picture;
  remembered_ = true;
}

void ImageLoader::LoadUrl(const std::string& url) {
  // Otherwise a slow earlier fetch could finish last and replace the newer picture.
  if (loading_) StopRoutine(loading_);
  loading_ = {};
  RememberFirstPicture();
  if (img)
    if (auto* image = img->GetBehaviour<eng::UiImage>()) image->picture = firstPicture_;
  if (url.empty() || !isActiveAndEnabled()) return;
  loading_ = StartRoutine(LoadImage(img, url));
}

// Both parameters are taken by value because the coroutine outlives the call that started it.
eng::Routine ImageLoader::LoadImage(eng::ObjectRef image, std::string url) {
  remote_picture::Store& store = remote_picture::Store::Get();
  std::shared_ptr<remote_picture::Fetch> fetch = store.Load(url);
  while (!store.Advance(*fetch)) co_await eng::NextFrame();
  // The image is tested again because it may have been destroyed during the wait.
  if (fetch->picture().empty() || !image) co_return;
  auto* widget = image->GetBehaviour<eng::UiImage>();
  if (!widget) co_return;
  widget->picture = fetch->picture();
  // A widget tinted or faded while it waited shows the picture as it is.
  widget->color = eng::Color{1, 1, 1, 1};
}

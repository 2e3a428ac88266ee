// Angel (see the header).
#include "level/collectibles/angel.h"

#include <cmath>

#include "content/remote_app_config.h"
#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "foundation/app_utils.h"
#include "foundation/constant.h"
#include "foundation/handler_list.h"
#include "level/level_hero.h"
#include "level/level_session.h"
#include "progress/game_manager.h"
#include "services/analytics/remote_service_manager.h"

GAME_DEFINE_BEHAVIOUR(Angel)

namespace {

/// What each gift type is called in the reward text, and its reward notice type.
struct GiftKind {
  const char* term;
  int rewardType;
};
// The gift type is the index here, so the order must match the cases in GrantGift. The notice type
// is a separate number: leaves are gift type 4 but notice type 5.
constexpr GiftKind kGiftKinds[] = {{"coins", 0}, {"power", 1}, {"bullet", 2}, {"life", 3}, {"leaf", 5}};
constexpr int kGiftKindCount = static_cast<int>(sizeof kGiftKinds / sizeof kGiftKinds[0]);

void Show(const eng::ObjectRef& ref, bool on) {
  if (ref) ref->SetActive(on);
}

void SetText(const eng::ObjectRef& ref, const std::string& text) {
  if (eng::GameObject* o = ref.get())
    if (auto* t = o->GetBehaviour<eng::TextRenderer>()) t->text = text;
}

}  // namespace

void Angel::DescribeFields(eng::FieldList<Angel>& f) {
  f.add("viewMsg", &Angel::viewMsg)
      .add("btnWatchVideo", &Angel::btnWatchVideo)
      .add("textGet", &Angel::textGet)
      .add("textNum", &Angel::textNum)
      .add("icon", &Angel::icon)
      .add("iconSprites", &Angel::iconSprites)
      .add("sprite", &Angel::sprite)
      .add("isClaim", &Angel::isClaim)
      .add("itemType", &Angel::itemType)
      .add("itemNum", &Angel::itemNum);
}

void Angel::OnCreate() { mover_.halfSize = {0.3f, 0.5f}; }

// Each enabling draws a gift again, while isClaim is left as it was, so an angel that has already
// paid does not renew its offer.
void Angel::OnEnable() {
  Show(textGet, false);
  Show(textNum, true);
  Show(icon, true);
  const auto& gifts = RemoteAppConfig::CONFIG.giftAngleConfig.giftAngleItems;
  // Without gifts the angel keeps its template's picture and text.
  if (gifts.empty()) return;
  // The upper bound is exclusive: five configured gifts give an index from 0 to 4. The empty list
  // has to be turned away first, as it has no index to draw.
  const auto& gift = gifts[static_cast<size_t>(AppUtils::RandomInt(0, static_cast<int>(gifts.size())))];
  // The type comes from configuration, so it is checked before it is stored; later it indexes
  // kGiftKinds and iconSprites.
  if (gift.type < 0 || gift.type >= kGiftKindCount) {
    AppUtils::LogError("Angel: gift type " + std::to_string(gift.type) + " is no gift; the angel stays away");
    gameObject().SetActive(false);
    return;
  }
  itemType = gift.type;
  itemNum = gift.num;
  SetText(textNum, "+" + AppUtils::FormatNumber(itemNum));
  if (eng::GameObject* i = icon.get())
    if (auto* pic = i->GetBehaviour<eng::SpriteRenderer>();
        pic && static_cast<size_t>(itemType) < iconSprites.size()) {
      pic->sprite = iconSprites[static_cast<size_t>(itemType)];
      pic->size = {0, 0};  // the icon's own proportions
    }
}

void Angel::Update() {
  LevelSession* game = LevelSession::current;
  LevelHero* hero = game ? game->Hero() : nullptr;
  if (hero) {
    const float dx = hero->Position().x - gameObject().position().x;
    // The bubble is set anew each frame from the distance along x alone; height does not count.
    // Without a hero it keeps its last state.
    Show(viewMsg, !isClaim && std::fabs(dx) < kOfferReach);
    if (eng::GameObject* pic = sprite.get()) {
      const eng::Vec3 s = pic->localScale();
      // Taking the absolute value first makes the result depend only on the hero's side, so the
      // picture does not flip back and forth from frame to frame. A hero to the right gives a
      // negative x scale.
      pic->SetLocalScale({dx > 0 ? -std::fabs(s.x) : std::fabs(s.x), s.y, s.z});
    }
  }
  mover_.Move(gameObject(), {0, 0});
  // The sinking step follows only if the mover reports no ground after the zero-length move. At 1
  // unit/s, a frame of 0.02 s lowers the angel by 0.02 units.
  if (!mover_.grounded) mover_.Move(gameObject(), {0, -kSinkSpeed * engine().clock().deltaTime()});
  // Taps count only while the bubble is showing, so this comes after its visibility has been
  // updated for the frame.
  if (viewMsg && viewMsg->activeSelf() && ButtonTapped()) OnWatchVideo();
}

bool Angel::ButtonTapped() const {
  eng::GameObject* button = btnWatchVideo.get();
  auto* box = button ? button->GetBehaviour<eng::BoxCollider>() : nullptr;
  eng::Camera* camera = engine().render().mainCamera();
  if (!box || !camera) return false;
  // The pointer is in screen coordinates and the collider's bounds are in world space, so each
  // pressed pointer is converted before the test. One pointer inside is enough.
  for (const eng::PointerState& p : engine().input().pointers())
    if (p.pressed && box->bounds().Contains(camera->ScreenToWorld(p.position).xy())) return true;
  return false;
}

std::string Angel::VideoDescription() const {
  const int level = GameManager::selectedLevel;
  const char* mode = GameManager::selectedMode == Constant::Mode::NORMAL ? "Level_" : "Challenge_";
  // The position is cut toward zero, so x = 87.9 gives "Pos_87" and x = -3.7 gives "Pos_-3".
  return mode + std::to_string(level) + ",Pos_" + std::to_string(static_cast<int>(std::trunc(gameObject().position().x)));
}

void Angel::OnWatchVideo() {
  // A type below 0 means no gift has been picked, for instance because the configuration lists
  // none.
  if (isClaim || itemType < 0) return;
  LevelSession* game = LevelSession::current;
  if (!game) return;
  // The callback keeps a handle instead of this, since the angel may be gone by the time the video
  // ends; the handle is then null and nothing is granted.
  eng::Handle<Angel> self(this);
  game->ShowRewardedVideo(kPlacement, VideoDescription(), [self](bool watched) {
    if (Angel* angel = self.get(); angel && watched) angel->GrantGift();
  });
}

void Angel::GrantGift() {
  LevelSession* game = LevelSession::current;
  // Everything is tested again because the session, the hero or the claim may have changed since
  // the video was requested. The range test also covers the kGiftKinds lookup below.
  if (!game || !game->Hero() || isClaim || itemType < 0 || itemType >= kGiftKindCount) return;
  RemoteServiceManager::LogVideoComplete("ZumoWatchVideoRewardInGame", 1);
  // Marking the claim ahead of the payment makes a second callback stop at the guard above, so one
  // angel pays once.
  isClaim = true;
  User& me = GameManager::me;
  switch (itemType) {
    case 0: me.UpdateCoin(itemNum, "Other"); break;
    case 1: me.BuyPower(itemNum); break;
    case 2: me.BuyBullet(itemNum); break;
    case 3: me.BuyHeart(itemNum); break;
    // The guard has limited the type to 0 to 4, so only leaves, type 4, arrive here.
    default: me.BuyLeaf(itemNum); break;
  }
  const GiftKind& kind = kGiftKinds[itemType];
  game->ShowGetReward(itemNum, kind.rewardType,
                      AppUtils::FormatTerm(game->Term("you_get_reward"), AppUtils::FormatNumber(itemNum),
                                           game->Term(kind.term)));
  Show(viewMsg, false);
}

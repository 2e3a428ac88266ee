// Player: what pipes and platforms do with the hero. A pipe puts him in the
// pipe state, where neither input nor gravity moves him, and draws him behind
// the scenery on the way; it hands back his drawing places at the exit.
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "game/player/player.h"

namespace {
// Behind the terrain (layer 0) and the pipes (layer 1), over the background
// tiles (layer -1, order 0).
constexpr int kBehindSceneryLayer = -1, kBehindSceneryOrder = 100;

std::vector<eng::SpriteRenderer*> Pictures(const eng::GameObject& o) {
  std::vector<eng::SpriteRenderer*> out;
  o.GetBehavioursInChildren(out);
  return out;
}
}  // namespace

void Player::JoinPipe() {
  velocity = {};
  StopJump();
  ChangeState(PlayerState::JOIN_PIPE);
}

void Player::LeavePipe() {
  velocity = {};
  ChangeState(PlayerState::IDLE);
}

PipeDrawOrders Player::DrawOrders() const {
  PipeDrawOrders orders;
  for (const eng::SpriteRenderer* r : Pictures(gameObject())) orders.emplace_back(r->sortingLayer, r->sortingOrder);
  return orders;
}

void Player::SetDrawOrders(const PipeDrawOrders& orders) {
  const std::vector<eng::SpriteRenderer*> pictures = Pictures(gameObject());
  for (size_t k = 0; k < pictures.size() && k < orders.size(); ++k) {
    pictures[k]->sortingLayer = orders[k].first;
    pictures[k]->sortingOrder = orders[k].second;
  }
}

void Player::DrawBehindScenery() {
  for (eng::SpriteRenderer* r : Pictures(gameObject())) {
    r->sortingLayer = kBehindSceneryLayer;
    r->sortingOrder = kBehindSceneryOrder;
  }
}

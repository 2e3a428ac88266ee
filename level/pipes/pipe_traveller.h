// PipeTraveller: the hero as a pipe carries him. While he travels he is in
// the pipe state (no input, no gravity), cannot die and is drawn behind the
// scenery; the pipe moves his object and gives his drawing order back at the
// exit. The hero behaviour implements this; TravellerOf finds it behind a
// collider tagged "Player".
#pragma once

#include <utility>
#include <vector>

namespace eng {
class Collider;
class GameObject;
}  // namespace eng

/// The drawing place (sorting layer, order) of each of the hero's pictures,
/// saved at the entry and restored at the exit.
using PipeDrawOrders = std::vector<std::pair<int, int>>;

class PipeTraveller {
 public:
  virtual ~PipeTraveller() = default;
  /// The object the pipe moves.
  virtual eng::GameObject& TravellerObject() = 0;
  /// He faces right (x scale above 0).
  virtual bool FacesRight() const = 0;
  /// Into the pipe state: input and gravity stop acting on him.
  virtual void JoinPipe() = 0;
  /// Back to standing, input and gravity on again.
  virtual void LeavePipe() = 0;
  /// Hits are ignored while set.
  virtual void SetNotDie(bool notDie) = 0;
  /// The drawing places of his pictures now.
  virtual PipeDrawOrders DrawOrders() const = 0;
  /// Puts every picture at `orders` (one entry per picture, as DrawOrders gives).
  virtual void SetDrawOrders(const PipeDrawOrders& orders) = 0;
  /// Puts every picture behind the scenery (the pipes are drawn over him).
  virtual void DrawBehindScenery() = 0;
};

namespace pipes {

/// The traveller behind a collider tagged "Player", or nullptr.
PipeTraveller* TravellerOf(eng::Collider& other);

}  // namespace pipes

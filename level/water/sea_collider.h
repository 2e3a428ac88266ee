// SeaCollider: an underwater stretch of a level. The map generator sizes the
// zone from the water layer; the hero swims while inside it (or dies at once
// in a deadly liquid), and enemies that cannot swim die when they enter.
#pragma once

#include "foundation/base_behaviour.h"

class SeaCollider : public BaseBehaviour {
  GAME_BEHAVIOUR(SeaCollider, BaseBehaviour)
 public:
  int width = 0, height = 0;  ///< world units, as given to Init
  bool isDead = false;        ///< a deadly liquid (lava): it kills instead of letting the hero swim

  static void DescribeFields(eng::FieldList<SeaCollider>& f);
  /// Fits the zone's trigger to `w` x `h` units rising from one unit below
  /// the zone's position, and its "Body" and "Head" pictures to the water
  /// cells inside it: the generator's zone reaches half a cell past the run
  /// of water columns on each side, into the walls that hold the water.
  /// The surface strip stays a child: sorting layers, not the tree, order
  /// the drawing.
  void Init(int w, int h);

  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;
};

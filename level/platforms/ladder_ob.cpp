// LadderOb: a ladder's piece finds its rider (see the header).
#include "level/platforms/ladder_ob.h"

#include "engine/core/fields.h"
#include "foundation/handler_list.h"
#include "engine/physics/collider.h"
#include "level/hazards/hazard_context.h"
#include "level/platforms/ladder.h"
#include "level/platforms/platform_rider.h"

GAME_DEFINE_BEHAVIOUR(LadderOb)

void LadderOb::DescribeFields(eng::FieldList<LadderOb>& f) { f.add("ladder", &LadderOb::ladder); }

Ladder* LadderOb::GetLadder() const {
  if (ladder) return ladder->GetBehaviour<Ladder>();
  return gameObject().GetBehaviourInParent<Ladder>();
}

void LadderOb::OnTriggerStay(eng::Collider& other) {
  if (!hazard::Playing()) return;
  Ladder* l = GetLadder();
  PlatformRider* rider = platforms::RiderOf(other);
  if (!l || !rider || l->IsPlayerIn()) return;
  // Only a hero standing on top: one who jumps up through the piece or
  // brushes its side is not carried.
  if (!rider->StandsOnGround() || rider->RiderPosition().y <= gameObject().position().y) return;
  l->PlayerIn(rider);
  // A ladder that already ran (a moving one) ignores PlayerIn; it still carries him.
  if (!l->IsPlayerIn()) l->MarkRider(rider);
  rider->InLadder(true, &gameObject(), l->CarriesAsChild());
}

void LadderOb::OnTriggerExit(eng::Collider& other) {
  if (!hazard::Playing()) return;
  Ladder* l = GetLadder();
  PlatformRider* rider = platforms::RiderOf(other);
  if (!l || !rider) return;
  rider->InLadder(false, &gameObject(), l->CarriesAsChild());
  l->PlayerOut();
}

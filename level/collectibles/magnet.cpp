// Magnet (see the header).
#include "level/collectibles/magnet.h"

#include "engine/core/fields.h"
#include "foundation/handler_list.h"
#include "level/level_session.h"

// Takes the pickup once: the flag blocks repeats, the picture gives way to the inherited burst,
// the score is added and the inherited delay removes it.
GAME_DEFINE_BEHAVIOUR(Magnet)

void Magnet::DescribeFields(eng::FieldList<Magnet>& f) { f.add("renderer", &Magnet::renderer); }

void Magnet::Collect() {
  if (isCollected) return;
  isCollected = true;
  if (renderer) renderer->SetActive(false);
  PlayCollectEffect();
  if (LevelSession::current) LevelSession::current->UpdateScore(score);
  RemoveLater();
}

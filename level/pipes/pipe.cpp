// Pipe: entering, travelling and leaving pipes, and warps (see the header).
#include "level/pipes/pipe.h"

#include "audio/e_sound.h"
#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/text_renderer.h"
#include "engine/tween/tween_system.h"
#include "foundation/events.h"
#include "foundation/handler_list.h"
#include "foundation/tags_and_layers.h"
#include "level/hazards/hazard_context.h"
#include "level/level_session.h"
#include "level/pipes/pipe_session.h"

GAME_DEFINE_BEHAVIOUR(Pipe)

void Pipe::DescribeFields(eng::FieldList<Pipe>& f) {
  f.add("pipeOut", &Pipe::pipeOut)
      .add("playerDisplay", &Pipe::playerDisplay)
      .add("inType", &Pipe::inType)
      .add("outType", &Pipe::outType)
      .add("unlockLevel", &Pipe::unlockLevel)
      .add("viewUnlockLevel", &Pipe::viewUnlockLevel)
      .add("textUnlockLevel", &Pipe::textUnlockLevel)
      .add("arrowMoveDown", &Pipe::arrowMoveDown)
      .add("autoJoinPipe", &Pipe::autoJoinPipe)
      .add("playerInPipe", &Pipe::playerInPipe)
      .add("isPlayerOut", &Pipe::isPlayerOut);
}

void Pipe::DescribeHandlers(HandlerList<Pipe>& h) { h.Event(EventConst::GAME_PAUSE, &Pipe::EventGamePause); }

namespace pipes {

// The tag is read from the collider's own object, while the traveller behaviour is looked for up
// through its parents.
PipeTraveller* TravellerOf(eng::Collider& other) {
  eng::GameObject& o = other.gameObject();
  return o.CompareTag(Tag::PLAYER) ? o.GetBehaviourInParent<PipeTraveller>() : nullptr;
}

}  // namespace pipes

// The exit is named rather than linked, so that a level naming a pipe it
// does not have still loads: that one pipe stays closed, said once in the log.
void Pipe::Start() {
  // Only siblings that carry a Pipe can match, and if several share the name the last one is
  // taken. An empty pipeOut skips all this and is no error.
  if (!pipeOut.empty()) {
    eng::GameObject* holder = gameObject().parent();
    eng::GameObject* found = nullptr;
    if (holder)
      for (eng::GameObject* c : holder->children())
        if (c != &gameObject() && c->name() == pipeOut && c->GetBehaviour<Pipe>()) found = c;
    exit_ = eng::ObjectHandle(found);
    if (!found) {
      exitMissing_ = true;
      eng::LogError("Pipe: " + gameObject().name() + " names the exit pipe \"" + pipeOut +
                    "\", which the level does not have; the pipe stays closed");
    }
  }
  if (viewUnlockLevel) viewUnlockLevel->SetActive(unlockLevel > 0);
  if (unlockLevel > 0 && textUnlockLevel) {
    if (auto* t = textUnlockLevel->GetBehaviour<eng::TextRenderer>()) {
      // Without a session the sign falls back to the plain number, such as WORLD over 3.
      const PipeSession* s = PipeSession::current;
      t->text = "WORLD\n" + (s ? s->LevelText(unlockLevel) : std::to_string(unlockLevel));
    }
  }
  if (arrowMoveDown) arrowMoveDown->SetActive(inType == InType::DOWN && !exitMissing_);
}

Pipe* Pipe::Exit() const {
  eng::GameObject* o = exit_.get();
  return o ? o->GetBehaviour<Pipe>() : nullptr;
}

// A pipe that names an absent exit is closed even when unlockLevel is set. With pipeOut empty and
// unlockLevel 4 it is open as a warp; with neither it is closed.
bool Pipe::Open() const {
  if (inType != InType::DOWN || exitMissing_) return false;
  return Exit() || unlockLevel > 0;
}

void Pipe::ShowButton(bool show) {
  if (PipeSession* s = PipeSession::current) s->ShowMoveDownButton(show);
}

// Uses stay rather than enter, so a hero already standing here when play begins is still noticed.
// playerInPipe then keeps the rest from running again until he steps off.
void Pipe::OnTriggerStay(eng::Collider& other) {
  if (!hazard::Playing() || playerInPipe || travelling_) return;
  PipeTraveller* t = pipes::TravellerOf(other);
  if (!t) return;
  traveller_ = t;
  playerInPipe = true;
  if (!Open()) return;
  if (!autoJoinPipe) {
    ShowButton(true);
  } else {
    // Stepping off and on again restarts the delay, so one timer at most is pending.
    StopRoutine(autoJoin_);
    autoJoin_ = StartRoutine(AutoJoin());
  }
}

// traveller_ is kept on purpose: a running AutoJoin still needs it after the hero has stepped off.
void Pipe::OnTriggerExit(eng::Collider& other) {
  if (!hazard::Playing() || !pipes::TravellerOf(other)) return;
  playerInPipe = false;
  if (inType == InType::DOWN && !travelling_) ShowButton(false);
}

// Stepping off does not stop a timer already running: the hero is taken in
// wherever he is, as he would be by a pipe that pulls.
eng::Routine Pipe::AutoJoin() {
  co_await eng::WaitSeconds(kAutoJoinDelay);
  PlayerIn();
}

// Carries out the handover that the tween in PlayerIn asked for through isPlayerOut. While the
// game is not playing the flag just waits. PlayerOut gets the traveller by reference, so clearing
// traveller_ afterwards does not disturb the way out.
void Pipe::Update() {
  if (!hazard::Playing()) return;
  if (isPlayerOut) {
    isPlayerOut = false;
    if (Pipe* out = Exit(); out && traveller_) out->PlayerOut(*traveller_, orders_);
    travelling_ = false;
    traveller_ = nullptr;
  }
  if (!playerInPipe || travelling_ || inType != InType::DOWN || autoJoinPipe) return;
  if (PipeSession* s = PipeSession::current; s && s->MoveDownPressed()) PlayerIn();
}

// Reached from the button in Update and from AutoJoin, so it checks everything again itself. An
// exit pipe takes precedence: the level is checked and warped to only when there is none.
void Pipe::PlayerIn() {
  if (!traveller_ || travelling_ || !Open()) return;
  PipeSession* session = PipeSession::current;
  if (unlockLevel > 0 && !Exit() && (!session || !session->LevelPlayable(unlockLevel))) {
    // The level behind the warp cannot be started: the hero stays here.
    if (!warpMissingLogged_) {
      warpMissingLogged_ = true;
      eng::LogError("Pipe: " + gameObject().name() + " warps to level " + std::to_string(unlockLevel) +
                    ", which cannot be played; the hero stays in this level");
    }
    // Shown at each attempt, while the log line above is written once per pipe.
    if (session) session->ShowLevelMissing(unlockLevel);
    return;
  }
  travelling_ = true;
  ShowButton(false);
  PipeTraveller& t = *traveller_;
  t.JoinPipe();
  t.SetNotDie(true);
  // The draw orders must be read before DrawBehindScenery changes them, since PlayerOut restores
  // them from this copy.
  orders_ = t.DrawOrders();
  t.DrawBehindScenery();
  const eng::Vec3 mouth = gameObject().position();
  // The hero is shifted against the way he faces: facing right, he goes to mouth.x -
  // kEnterOffsetX.
  const float dx = t.FacesRight() ? -kEnterOffsetX : kEnterOffsetX;
  eng::GameObject* hero = &t.TravellerObject();
  const float z = hero->position().z;
  eng::TweenSystem& tw = engine().tweens();
  eng::Sequence s = tw.CreateSequence();
  // Both depths are measured from the mouth, not added up, and z is kept. The sound plays between
  // the two moves.
  s.Append(tw.Move(hero, {mouth.x + dx, mouth.y - kEnterFirstDepth, z}, kStepSeconds))
      .AppendCallback([] {
        if (LevelSession* game = hazard::Session()) game->PlaySound(static_cast<int>(ESound::PIPE_ENTER));
      })
      .Append(tw.Move(hero, {mouth.x + dx, mouth.y - kEnterDepth, z}, kStepSeconds));
  if (Exit()) {
    // Only raises the flag; the exit pipe takes over in a later Update.
    s.AppendInterval(kWaitInPipe).AppendCallback([this] { isPlayerOut = true; });
  } else {
    // On a warp isPlayerOut is not raised, so travelling_ stays set and this pipe does not take
    // the hero in again.
    const int level = unlockLevel;
    s.AppendCallback([level] {
      if (PipeSession* ps = PipeSession::current) ps->WarpToLevel(level);
    });
  }
  travel_ = s;
}

// Runs on the exit pipe, with the orders saved by the entry pipe. The release step holds its own
// copy of them because the sequence outlives this call, but it refers to the traveller, who must
// outlive the sequence. Orders are put back only if the number of them is unchanged.
void Pipe::PlayerOut(PipeTraveller& t, const PipeDrawOrders& orders) {
  eng::GameObject* hero = &t.TravellerObject();
  const eng::Vec3 mouth = gameObject().position();
  hero->SetPosition({mouth.x, mouth.y, hero->position().z});
  auto release = [&t, orders] {
    if (t.DrawOrders().size() == orders.size()) t.SetDrawOrders(orders);
    t.SetNotDie(false);
  };
  if (outType != OutType::UP || !playerDisplay) {
    // FALL drops him out of the mouth; an exit that says nothing does the
    // same, so that he is never left inside.
    release();
    t.LeavePipe();
    return;
  }
  // Heights on the way up are measured from playerDisplay, not from the mouth. LeavePipe comes
  // between the two moves, while the draw orders and the protection from dying change back only
  // after the second.
  const float top = playerDisplay->position().y;
  eng::TweenSystem& tw = engine().tweens();
  eng::Sequence s = tw.CreateSequence();
  s.Append(tw.MoveY(hero, top - kEnterDepth, kStepSeconds))
      .AppendCallback([&t] { t.LeavePipe(); })
      .Append(tw.MoveY(hero, top - kEnterFirstDepth, kStepSeconds))
      .AppendCallback(release);
  travel_ = s;
}

// Each pipe holds only its own travel_, so the entry pipe pauses the way in and the exit pipe the
// way out.
void Pipe::EventGamePause(const GamePauseEvent& e) {
  LevelSession* game = hazard::Session();
  if (!game) return;
  if (e.pause && game->LevelRunning()) travel_.Pause();
  else if (!e.pause && game->Paused()) travel_.Play();
}

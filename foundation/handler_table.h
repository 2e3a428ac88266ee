// Handler declarations per behaviour type, and the macros that give a game
// behaviour type its table. A type lists its handlers once, in
//   static void DescribeHandlers(HandlerList<Type>& h) {
//     h.Event(EventConst::GAME_PAUSE, &Type::OnGamePause);   // game event
//     h.Message("SC_GET_RANK", &Type::OnGetRank);             // server message
//   }
// and is declared with GAME_BEHAVIOUR(Type, Base) in its class body and
// GAME_DEFINE_BEHAVIOUR(Type) in its .cpp (include "foundation/handler_list.h"
// there). The table holds the inherited declarations first, then the type's
// own; two handlers for one message name in a type's table (own or inherited,
// events and server messages alike) throw std::logic_error when it is built,
// which happens when the first behaviour of the type is created.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "foundation/bus_record.h"

class NetworkBehaviour;

struct HandlerDecl {
  enum class Kind {
    ServerMessage,  ///< subscribed by NetworkBehaviour's creation step
    GameEvent,      ///< subscribed by BaseBehaviour's creation step
  };
  std::string messageName;
  Kind kind = Kind::GameEvent;
  /// Name of the type whose DescribeHandlers declared it.
  std::string declaredBy;
  /// Calls the handler on the behaviour with the pushed arguments. Throws
  /// std::invalid_argument when they are not the one record it takes.
  std::function<void(NetworkBehaviour&, EventArgs)> invoke;
};

struct HandlerTable {
  /// The behaviour type this table belongs to.
  const eng::TypeInfo* type = nullptr;
  std::vector<HandlerDecl> declarations;

  const HandlerDecl* Find(std::string_view messageName) const {
    for (const HandlerDecl& d : declarations)
      if (d.messageName == messageName) return &d;
    return nullptr;
  }
};

/// Declares a game behaviour type (first line of its class body); replaces
/// ENGINE_BEHAVIOUR for every type derived from NetworkBehaviour.
#define GAME_BEHAVIOUR(Type, Base)                    \
  ENGINE_BEHAVIOUR(Type, Base)                        \
 public:                                              \
  static const ::HandlerTable& StaticHandlers();      \
  const ::HandlerTable& handlers() const override;    \
                                                      \
 private:

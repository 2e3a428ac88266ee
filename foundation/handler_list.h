// The implementation side of handler declarations: HandlerList, the table
// builder and GAME_DEFINE_BEHAVIOUR. Include it in .cpp files only.
#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/core/fields.h"
#include "foundation/handler_table.h"

template <class T>
class HandlerList {
 public:
  explicit HandlerList(HandlerTable& table) : table_(table) {}

  /// Declares `method` as the handler of the game event `messageName`.
  template <class E>
  HandlerList& Event(const char* messageName, void (T::*method)(const E&)) {
    Add(messageName, HandlerDecl::Kind::GameEvent, method);
    return *this;
  }
  /// Declares `method` as the handler of the server message `messageName`.
  template <class M>
  HandlerList& Message(const char* messageName, void (T::*method)(const M&)) {
    Add(messageName, HandlerDecl::Kind::ServerMessage, method);
    return *this;
  }

 private:
  template <class R>
  void Add(const char* messageName, HandlerDecl::Kind kind, void (T::*method)(const R&)) {
    static_assert(std::is_base_of_v<BusRecord, R>, "a handler takes one record derived from BusRecord");
    const std::string& typeName = T::StaticType().name;
    if constexpr (requires { R::kMessageName; }) {
      if (std::string_view(R::kMessageName) != messageName)
        throw std::logic_error(typeName + ": the handler declared for " + messageName + " takes a record named " +
                               R::kMessageName);
    }
    if (const HandlerDecl* clash = table_.Find(messageName))
      throw std::logic_error(typeName + ": two handlers for " + messageName + " (one declared by " +
                             clash->declaredBy + ")");
    HandlerDecl d;
    d.messageName = messageName;
    d.kind = kind;
    d.declaredBy = typeName;
    d.invoke = [method, name = d.messageName, typeName](NetworkBehaviour& self, EventArgs args) {
      const R* record = args.size() == 1 ? dynamic_cast<const R*>(args[0]) : nullptr;
      if (!record)
        throw std::invalid_argument(typeName + ": the handler of " + name +
                                    " was pushed arguments other than the one record it takes");
      (static_cast<T&>(self).*method)(*record);
    };
    table_.declarations.push_back(std::move(d));
  }

  HandlerTable& table_;
};

/// Builds T's table: the base type's declarations, then T's own.
template <class T>
HandlerTable BuildHandlerTable() {
  using Base = typename T::BaseType;
  const HandlerTable& inherited = Base::StaticHandlers();
  if (inherited.type != &Base::StaticType())
    throw std::logic_error(Base::StaticType().name + " must be declared with GAME_BEHAVIOUR");
  HandlerTable table = inherited;
  table.type = &T::StaticType();
  // A type without its own DescribeHandlers finds its base's, which takes a
  // HandlerList of the base: then it simply inherits.
  if constexpr (requires(HandlerList<T>& list) { T::DescribeHandlers(list); }) {
    HandlerList<T> list(table);
    T::DescribeHandlers(list);
  }
  return table;
}

/// Defines what GAME_BEHAVIOUR declared. Use once per type, in its .cpp.
#define GAME_DEFINE_BEHAVIOUR(Type)                                        \
  ENGINE_DEFINE_BEHAVIOUR(Type)                                            \
  const ::HandlerTable& Type::StaticHandlers() {                           \
    static const ::HandlerTable table = ::BuildHandlerTable<Type>();       \
    return table;                                                          \
  }                                                                        \
  const ::HandlerTable& Type::handlers() const { return StaticHandlers(); }

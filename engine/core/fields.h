// The implementation side of behaviour type declarations: JSON conversions of
// the engine's value types and ENGINE_DEFINE_BEHAVIOUR. Include it in .cpp
// files only, so headers stay light.
#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object_ref.h"

namespace eng {

// Declared in eng, next to the types, so nlohmann::json finds these overloads by
// argument-dependent lookup when add reads or writes such a member.
void to_json(nlohmann::json& j, const Vec2& v);
void from_json(const nlohmann::json& j, Vec2& v);
void to_json(nlohmann::json& j, const Vec3& v);
void from_json(const nlohmann::json& j, Vec3& v);  // [x, y] or [x, y, z]
void to_json(nlohmann::json& j, const Color& c);
void from_json(const nlohmann::json& j, Color& c);  // "#rrggbb", "#rrggbbaa" or [r, g, b, a]
void to_json(nlohmann::json& j, const Rect& r);
void from_json(const nlohmann::json& j, Rect& r);

// Registers one member as a pair of closures that read it from JSON and write it back, with the
// handling picked at compile time from M. Both downcast Behaviour to T unchecked, so they may only
// be given objects that really are a T.
template <class T>
template <class M>
FieldList<T>& FieldList<T>::add(const char* name, M T::*member) {
  FieldInfo f;
  f.name = name;
  f.set = [member](Behaviour& b, const nlohmann::json& j, ObjectRefResolver& refs) {
    if constexpr (std::is_same_v<M, ObjectRef>) {
      if (!j.is_string()) throw std::runtime_error("expected an object path (string)");
      auto& ref = static_cast<T&>(b).*member;
      ref.path = j.get<std::string>();
      refs.Defer(&ref);
    } else if constexpr (std::is_same_v<M, std::vector<ObjectRef>>) {
      // Set once per built behaviour, so the deferred pointers stay valid.
      if (!j.is_array()) throw std::runtime_error("expected an array of object paths");
      auto& list = static_cast<T&>(b).*member;
      // Sized once before the loop: growing the list while filling it could move elements whose
      // addresses Defer has already been given.
      list.assign(j.size(), ObjectRef{});
      for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_string()) throw std::runtime_error("expected an object path (string)");
        list[i].path = j[i].get<std::string>();
        refs.Defer(&list[i]);
      }
    } else if constexpr (std::is_enum_v<M>) {
      if (!j.is_number_integer()) throw std::runtime_error("expected an integer");
      // Enums are stored as integers in both directions, so renumbering the enumerators changes
      // what existing data means.
      static_cast<T&>(b).*member = static_cast<M>(j.get<int>());
    } else if constexpr (std::is_same_v<M, bool>) {
      // Bool has to be handled before the arithmetic case, which would also match it and demand a
      // number.
      if (!j.is_boolean()) throw std::runtime_error("expected true or false");
      static_cast<T&>(b).*member = j.get<bool>();
    } else if constexpr (std::is_arithmetic_v<M>) {
      if (!j.is_number()) throw std::runtime_error("expected a number");
      // JSON 3.0 counts as a float and is refused for an integer member, while 3 is accepted for a
      // float one.
      if constexpr (std::is_integral_v<M>)
        if (!j.is_number_integer()) throw std::runtime_error("expected an integer");
      static_cast<T&>(b).*member = j.get<M>();
    } else if constexpr (std::is_same_v<M, std::string>) {
      if (!j.is_string()) throw std::runtime_error("expected a string");
      static_cast<T&>(b).*member = j.get<std::string>();
    } else {
      // Types such as Vec2 land here and rely on their from_json to check the shape and throw.
      static_cast<T&>(b).*member = j.get<M>();
    }
  };
  f.get = [member](const Behaviour& b) -> nlohmann::json {
    if constexpr (std::is_same_v<M, ObjectRef>) return (static_cast<const T&>(b).*member).path;
    else if constexpr (std::is_same_v<M, std::vector<ObjectRef>>) {
      nlohmann::json paths = nlohmann::json::array();
      // Only the path goes out; whatever the reference was resolved to is not written.
      for (const ObjectRef& ref : static_cast<const T&>(b).*member) paths.push_back(ref.path);
      return paths;
    }
    else if constexpr (std::is_enum_v<M>) return static_cast<int>(static_cast<const T&>(b).*member);
    else return nlohmann::json(static_cast<const T&>(b).*member);
  };
  out_.push_back(std::move(f));
  return *this;
}

template <class T, class Base>
TypeInfo MakeTypeInfo(const char* name) {
  TypeInfo info;
  info.name = name;
  // The base is linked by address, so the object StaticType returns has to outlive this one; the
  // function-local static of ENGINE_DEFINE_BEHAVIOUR does.
  info.base = &Base::StaticType();
  // Abstract types and those without a default constructor get no create function, but can still
  // serve as a base.
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
    info.create = [] { return std::unique_ptr<Behaviour>(new T()); };
  FieldList<T> list(info.fields);
  // A type without its own field list inherits its base's through `base`.
  if constexpr (requires(FieldList<T>& l) { T::DescribeFields(l); }) T::DescribeFields(list);
  return info;
}

}  // namespace eng

/// Defines what ENGINE_BEHAVIOUR declared. Use once per type, in its .cpp.
#define ENGINE_DEFINE_BEHAVIOUR(Type)                                             \
  const ::eng::TypeInfo& Type::StaticType() {                                     \
    static const ::eng::TypeInfo info = ::eng::MakeTypeInfo<Type, Type::BaseType>(#Type); \
    return info;                                                                  \
  }                                                                               \
  const ::eng::TypeInfo& Type::type() const { return StaticType(); }

// Type information for behaviours: a name for templates, a factory, the base
// type, and the data fields (name -> member) that templates set and tests read.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace eng {

class Behaviour;
class ObjectRefResolver;

/// One declared data field of a behaviour type.
struct FieldInfo {
  std::string name;
  /// Sets the field from JSON; throws std::exception with a message on a
  /// value of the wrong kind. Object references are resolved through `refs`.
  std::function<void(Behaviour&, const nlohmann::json&, ObjectRefResolver&)> set;
  std::function<nlohmann::json(const Behaviour&)> get;
};

struct TypeInfo {
  std::string name;
  const TypeInfo* base = nullptr;
  std::function<std::unique_ptr<Behaviour>()> create;  // empty for abstract types
  std::vector<FieldInfo> fields;                        // own fields only

  /// Looks a field up here and in the base types.
  const FieldInfo* FindField(const std::string& field) const;
  bool IsA(const TypeInfo& other) const;
};

template <class T>
class FieldList {
 public:
  explicit FieldList(std::vector<FieldInfo>& out) : out_(out) {}
  /// Declares `member` as the field `name`. Works for every type with a JSON
  /// conversion (numbers, bools, strings, vectors, colours, vectors of those,
  /// enums as integers), for ObjectRef (a path inside the template) and for
  /// arrays of ObjectRef.
  template <class M>
  FieldList& add(const char* name, M T::*member);

 private:
  std::vector<FieldInfo>& out_;
};

template <class T, class Base>
TypeInfo MakeTypeInfo(const char* name);

}  // namespace eng

// Strict reading of the fields of an incoming message body. A key that is
// absent, or null, leaves its field at the default; a value of the wrong type
// or out of the field's range throws FieldError naming the field, so that the
// message is refused whole instead of reaching a reaction or the store half
// right. Numbers are range-checked before any conversion.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace wire {

class FieldError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};

[[noreturn]] inline void Refuse(std::string_view name, const nlohmann::json& value, const char* wanted) {
  throw FieldError("the field \"" + std::string(name) + "\" is " + value.type_name() + ", not " + wanted);
}

/// Converts one value (never null here) into `out`; `name` names it in errors.
template <class T>
void Convert(const nlohmann::json& value, T& out, std::string_view name) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!value.is_boolean()) Refuse(name, value, "true or false");
    out = value.get<bool>();
  } else if constexpr (std::is_integral_v<T>) {
    long double number = 0;
    if (value.is_number_unsigned()) number = static_cast<long double>(value.get<uint64_t>());
    else if (value.is_number_integer()) number = static_cast<long double>(value.get<int64_t>());
    else if (value.is_number_float()) number = value.get<double>();
    else Refuse(name, value, "a whole number");
    if (number != std::floor(number) || number < static_cast<long double>(std::numeric_limits<T>::min()) ||
        number > static_cast<long double>(std::numeric_limits<T>::max()))
      throw FieldError("the field \"" + std::string(name) + "\" is out of range or not whole");
    out = static_cast<T>(number);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!value.is_number()) Refuse(name, value, "a number");
    const double number = value.get<double>();
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<T>::max())
      throw FieldError("the field \"" + std::string(name) + "\" is out of range");
    out = static_cast<T>(number);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!value.is_string()) Refuse(name, value, "a string");
    out = value.get<std::string>();
  } else if constexpr (std::is_same_v<T, nlohmann::json>) {
    if (!value.is_object()) Refuse(name, value, "an object");
    out = value;
  } else if constexpr (IsVector<T>::value) {
    if (!value.is_array()) Refuse(name, value, "a list");
    T items;
    items.reserve(value.size());
    for (const nlohmann::json& element : value) {
      typename T::value_type item{};
      if (element.is_null()) throw FieldError("the list \"" + std::string(name) + "\" holds null");
      Convert(element, item, name);
      items.push_back(std::move(item));
    }
    out = std::move(items);
  } else if constexpr (IsShared<T>::value) {
    using Record = typename T::element_type;
    if (!value.is_object()) Refuse(name, value, "an object");
    auto record = std::make_shared<Record>();
    if constexpr (std::is_same_v<Record, nlohmann::json>) *record = value;  // kept as received
    else record->Read(value);
    out = std::move(record);
  } else {
    // A record with Read(json), taken by value.
    if (!value.is_object()) Refuse(name, value, "an object");
    out.Read(value);
  }
}

/// Reads object[name] into `out` when present and not null.
template <class T>
void Read(const nlohmann::json& object, std::string_view name, T& out) {
  const auto it = object.find(name);
  if (it == object.end() || it->is_null()) return;
  Convert(*it, out, name);
}

/// A string whose default is "none": written as null while empty.
inline nlohmann::ordered_json NoneIfEmpty(const std::string& text) {
  return text.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(text);
}

}  // namespace wire

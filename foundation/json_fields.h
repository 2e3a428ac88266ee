// Tolerant reading of stored JSON records: a field is taken only when it is
// present and of a usable type, so a record with missing, extra or mistyped
// fields loads what it can and keeps its defaults for the rest.
// Strings whose default is "none" are written as null while empty. Numbers
// are range-checked before any conversion: a value its field cannot hold is
// refused like a wrong type, never cast. Shared by the configuration records
// and the progress store, which lies above them.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/app_utils.h"

namespace json_fields {

/// How much of a refused value a log line shows.
inline constexpr size_t kShownValueLength = 60;
/// Stored records nest a few levels; anything deeper is damage, and copying or
/// printing a tree thousands of levels deep would run out of stack.
inline constexpr int kMaxStoredDepth = 64;

/// Parses stored JSON text; throws nlohmann's parse error on bad JSON and
/// std::runtime_error on nesting deeper than kMaxStoredDepth.
inline nlohmann::json ParseStored(std::string_view text) {
  return nlohmann::json::parse(text, [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
    if (depth > kMaxStoredDepth)
      throw std::runtime_error("nested deeper than " + std::to_string(kMaxStoredDepth) + " levels");
    return true;
  });
}

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

/// Converts one JSON value to `out`; false (and `out` untouched) when the type does not fit.
template <class T>
bool Convert(const nlohmann::json& value, T& out) {
  if constexpr (std::is_same_v<T, bool>) {
    if (value.is_boolean()) return out = value.get<bool>(), true;
    if (value.is_number_integer()) return out = value.get<int64_t>() != 0, true;
    return false;
  } else if constexpr (std::is_integral_v<T>) {
    long double number;
    if (value.is_number_integer() && value.is_number_unsigned()) {
      const uint64_t u = value.get<uint64_t>();
      if (u > static_cast<uint64_t>(std::numeric_limits<T>::max())) return false;
      return out = static_cast<T>(u), true;
    }
    if (value.is_number_integer()) number = static_cast<long double>(value.get<int64_t>());
    else if (value.is_number_float()) number = value.get<double>();  // whole numbers written as 3.0
    else return false;
    if (number != std::floor(number) || number < static_cast<long double>(std::numeric_limits<T>::min()) ||
        number > static_cast<long double>(std::numeric_limits<T>::max()))
      return false;
    return out = static_cast<T>(number), true;
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!value.is_number()) return false;
    // A double beyond the target's range has no value to convert to.
    const long double number = value.is_number_float() ? value.get<double>()
                               : value.is_number_unsigned() ? static_cast<long double>(value.get<uint64_t>())
                                                            : static_cast<long double>(value.get<int64_t>());
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<T>::max()) return false;
    return out = static_cast<T>(number), true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (value.is_null()) return out.clear(), true;
    if (!value.is_string()) return false;
    return out = value.get<std::string>(), true;
  } else if constexpr (IsVector<T>::value) {
    if (value.is_null()) return out.clear(), true;
    if (!value.is_array()) return false;
    T items;
    items.reserve(value.size());
    for (const auto& element : value) {
      typename T::value_type item{};
      if (!Convert(element, item)) return false;
      items.push_back(std::move(item));
    }
    return out = std::move(items), true;
  } else {
    // Records: a type with a static `Read(json, T&)` that reads its own fields.
    if (!value.is_object()) return false;
    T::Read(value, out);
    return true;
  }
}

/// Reads object[name] into `out` when present and usable; returns whether it did.
template <class T>
bool Read(const nlohmann::json& object, std::string_view name, T& out) {
  if (!object.is_object()) return false;
  const auto it = object.find(name);
  if (it == object.end()) return false;
  return Convert(*it, out);
}

/// Read, and when the field is present but unusable (a wrong type, a number
/// out of range) one error line naming `record` and the field; `out` keeps its value.
template <class T>
bool ReadOrLog(const nlohmann::json& object, std::string_view name, T& out, std::string_view record) {
  if (Read(object, name, out)) return true;
  if (object.is_object() && object.contains(name)) {
    std::string shown = object.find(name)->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (shown.size() > kShownValueLength) shown = shown.substr(0, kShownValueLength) + "...";
    AppUtils::LogError(std::string(record) + ": the stored " + std::string(name) + " " + shown +
                       " is not a usable value; it keeps its default");
  }
  return false;
}

/// A string whose default is "none": null while empty.
inline nlohmann::json NoneIfEmpty(const std::string& text) {
  return text.empty() ? nlohmann::json(nullptr) : nlohmann::json(text);
}

}  // namespace json_fields

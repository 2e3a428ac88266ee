// The one error type for malformed outside data (templates, scenes, replays):
// it names the file and the place inside it so the user gets one clear line.
#pragma once

#include <stdexcept>
#include <string>

namespace eng {

class DataError : public std::runtime_error {
 public:
  /// file: the data file; place: a JSON pointer or "line N"; message: what is wrong.
  DataError(std::string file, std::string place, const std::string& message)
      : std::runtime_error(file + ": at " + (place.empty() ? std::string("/") : place) + ": " + message),
        file_(std::move(file)), place_(std::move(place)) {}
  const std::string& file() const { return file_; }
  const std::string& place() const { return place_; }

 private:
  std::string file_, place_;
};

}  // namespace eng

// Socket.IO packet encoding.
#include "online/socketio/socket_io_packet.h"

#include <cctype>

#include "online/socketio/json_depth.h"

namespace socketio::sio {
namespace {

// Splits and builds Socket.IO packet text. Decode moves an index past each optional header part it
// finds and leaves the rest as an unparsed view, which ParseEvent or ConnectErrorMessage can then
// read. Refused input gives nullopt, with the reason in error when that pointer is set.
std::optional<Packet> Fail(std::string* error, const char* why) {
  if (error) *error = why;
  return std::nullopt;
}

std::optional<Event> FailEvent(std::string* error, const char* why) {
  if (error) *error = why;
  return std::nullopt;
}

std::string NamespacePrefix(std::string_view nsp) {
  if (nsp.empty() || nsp == "/") return {};
  return std::string(nsp) + ",";
}

}  // namespace

std::optional<Packet> Decode(std::string_view text, std::string* error) {
  if (text.empty() || text.front() < '0' || text.front() > '6') return Fail(error, "unknown Socket.IO packet type");
  Packet packet;
  packet.type = static_cast<PacketType>(text.front() - '0');
  size_t at = 1;
  if (packet.type == PacketType::BinaryEvent || packet.type == PacketType::BinaryAck) {
    const size_t dash = text.find('-', at);
    // One to six characters are allowed, which keeps the stoi below within int once they prove to
    // be digits.
    if (dash == std::string_view::npos || dash == at || dash - at > 6) return Fail(error, "a binary packet without its attachment count");
    for (size_t i = at; i < dash; ++i)
      if (!std::isdigit(static_cast<unsigned char>(text[i]))) return Fail(error, "a binary packet without its attachment count");
    packet.attachments = std::stoi(std::string(text.substr(at, dash - at)));
    at = dash + 1;
  }
  if (at < text.size() && text[at] == '/') {
    const size_t comma = text.find(',', at);
    // Without a comma the namespace runs to the end of the text, leaving no ack id and an empty
    // payload.
    if (comma == std::string_view::npos) {
      packet.nsp = std::string(text.substr(at));
      return packet;
    }
    packet.nsp = std::string(text.substr(at, comma - at));
    at = comma + 1;
  }
  // In 2/chat,12["hi"] the index stands at 7 here and digits stops at 9, giving ack id 12 and
  // payload ["hi"].
  size_t digits = at;
  while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits]))) ++digits;
  if (digits > at) {
    // Nineteen digits reach at most 9999999999999999999, which fits in 64 unsigned bits, so stoull
    // does not throw.
    if (digits - at > 19) return Fail(error, "an acknowledgement id too long to be a number");
    packet.ackId = std::stoull(std::string(text.substr(at, digits - at)));
    at = digits;
  }
  packet.payload = text.substr(at);
  return packet;
}

std::string EncodeConnect(std::string_view nsp) { return "0" + NamespacePrefix(nsp); }

std::string EncodeEvent(std::string_view eventName, const nlohmann::json& argument, std::string_view nsp) {
  const nlohmann::json payload = nlohmann::json::array({std::string(eventName), argument});
  // The replace handler writes U+FFFD for invalid UTF-8, where the default one would throw.
  return "2" + NamespacePrefix(nsp) + payload.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<Event> ParseEvent(std::string_view payload, std::string* error, int maxDepth) {
  // The event's own array counts as a level, so a limit of 64 leaves 63 for an argument.
  if (JsonDepth(payload) > maxDepth) return FailEvent(error, "the event is nested too deeply");
  nlohmann::json array = nlohmann::json::parse(payload, nullptr, false);
  if (array.is_discarded() || !array.is_array()) return FailEvent(error, "the event is not a JSON array");
  if (array.empty() || !array.front().is_string()) return FailEvent(error, "the event has no name");
  Event event;
  event.name = array.front().get<std::string>();
  // Erased only after the name is copied: ["move",1,2] becomes name "move" and args [1,2].
  array.erase(array.begin());
  event.args = std::move(array);
  return event;
}

std::string ConnectErrorMessage(std::string_view payload) {
  const nlohmann::json parsed = nlohmann::json::parse(payload, nullptr, false);
  // A payload that is not JSON is not an object either, so it falls through to the raw text.
  if (parsed.is_object()) {
    const auto message = parsed.find("message");
    if (message != parsed.end() && message->is_string()) return message->get<std::string>();
  }
  return std::string(payload);
}

}  // namespace socketio::sio

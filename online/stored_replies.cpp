// The stored replies and their tokens.
#include "online/stored_replies.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/prefs/prefs.h"
#include "online/connection_log.h"
#include "online/message_in.h"
#include "online/wire_parse.h"
#include "progress/protected/anti_cheat_pref.h"

namespace stored_replies {

namespace {

// Keeps replies in the preferences, each under its key, with the access token enciphered in an
// entry of its own. Store parks a reply that a shared_ptr owns in the Pending map, where a later
// one for the same key replaces it. Flush writes the parked replies out, Load calls it before
// reading, and DropPending discards them unwritten. The map has no lock, so these calls must not
// overlap across threads.
std::map<std::string, std::shared_ptr<const MessageIn>>& Pending() {
  static std::map<std::string, std::shared_ptr<const MessageIn>> pending;
  return pending;
}

void WriteNow(const std::string& key, const MessageIn& reply) {
  nlohmann::ordered_json json = reply.ToJson();
  json["accessToken"] = nullptr;
  const std::string text = json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  const std::string protectedTokenKey = AntiCheatPref::ProtectedKey(TokenKey(key));
  const std::string enciphered = AntiCheatPref::Encrypt(reply.accessToken);
  eng::Prefs& store = AntiCheatPref::Store();
  store.RunInTransaction([&] {
    store.SetString(key, text);
    // Deleting the entry keeps an earlier reply's token from being paired with this body.
    if (enciphered.empty()) store.DeleteKey(protectedTokenKey);
    else store.SetString(protectedTokenKey, enciphered);
  });
}

}  // namespace

std::string TokenKey(const std::string& key) { return key + "_access_token"; }

void Store(const std::string& key, const MessageIn& reply) {
  // The lock yields null when no shared_ptr owns the reply, as for a local variable; nothing could
  // then keep it alive until Flush.
  if (std::shared_ptr<const MessageIn> owner = reply.weak_from_this().lock()) {
    Pending()[key] = std::move(owner);
    return;
  }
  WriteNow(key, reply);
}

void Flush() {
  if (Pending().empty()) return;
  std::map<std::string, std::shared_ptr<const MessageIn>> pending;
  // Swapping first leaves Pending empty, so a Store during the writes does not disturb the loop.
  pending.swap(Pending());
  for (const auto& [key, reply] : pending) {
    // Caught per reply, so one failed write is logged and the rest still go out.
    try {
      WriteNow(key, *reply);
    } catch (const std::exception& e) {
      ConnectionLog::Error("ConnectionManager: could not store " + key + ": " + e.what());
    }
  }
}

void DropPending() { Pending().clear(); }

bool Load(const std::string& key, MessageIn& reply) {
  Flush();  // a reply of this frame is the one to read
  eng::Prefs& store = AntiCheatPref::Store();
  if (!store.HasKey(key)) return false;
  reply.ReadBody(wire::ParseFrameText(store.GetString(key)));
  reply.accessToken = AntiCheatPref::Decrypt(store.GetString(AntiCheatPref::ProtectedKey(TokenKey(key)), ""));
  return true;
}

}  // namespace stored_replies

// Replies kept in the preferences store so that the online views show the
// last known data while offline. A reply is stored whole as the game writes
// it, except its access token: that is a credential, so it never lies in the
// plain store; it is kept enciphered only, under the protected key of
// key + "_access_token", and put back when the reply is read.
#pragma once

#include <string>

class MessageIn;

namespace stored_replies {

/// The name whose protected copy holds the token of the reply under `key`.
std::string TokenKey(const std::string& key);

/// Writes `reply` as JSON under `key` (its "accessToken" null there) and its
/// token, when it has one, enciphered only; a reply without a token removes
/// an older one. Both in one transaction. A reply owned by a shared pointer
/// (as the receive path owns it) is written by the next Flush, and only the
/// last one of each key: writing a large board costs far more than reading
/// it, and a flood of them would otherwise take the frame.
void Store(const std::string& key, const MessageIn& reply);

/// Writes the replies Store kept, once each; a failure is logged and the
/// other keys are still written. The connection calls it at the end of
/// every frame's deliveries.
void Flush();
/// Forgets the kept replies without writing them.
void DropPending();

/// Reads the reply stored under `key` into `reply`, token included. False when
/// nothing is stored; throws when the stored text cannot be read (bad JSON, a
/// field of the wrong type, a damaged token), leaving the store as it is.
bool Load(const std::string& key, MessageIn& reply);

}  // namespace stored_replies

// One change of the player's belongings as a whole: a purchase (coins off,
// goods on), a reward (goods on, the claim date stored) or an unlock (coins
// off, the character owned). Every preference the change writes lands in one
// store transaction, so a process killed at any moment keeps all of it or
// none of it; when a write fails, the profile in memory goes back to what is
// stored, the failure is logged, and the views are told to redraw.
#pragma once

#include <functional>
#include <string>

namespace profile_transaction {

/// Runs `change` (which edits GameManager::me through its operations and may
/// write other preferences). Returns false when the store refused it; then
/// nothing of it is kept, in memory or stored. `what` names the change in the
/// error line ("buy vimbo.item.watchads.power").
bool Run(const std::string& what, const std::function<void()>& change);

}  // namespace profile_transaction

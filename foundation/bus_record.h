// BusRecord: the polymorphic base of everything that travels over the event
// bus. Game events (BaseEvent) and the messages that arrive from the realtime
// server both derive from it, so one bus carries both and a handler receives
// the concrete record it declared.
#pragma once

#include <span>

struct BusRecord {
  virtual ~BusRecord() = default;
};

/// The argument list of one push. Every publisher in the game passes exactly
/// one record; the list form keeps the bus open to other shapes.
using EventArgs = std::span<const BusRecord* const>;

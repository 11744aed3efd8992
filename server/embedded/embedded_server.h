#pragma once

namespace qv {

// Both let the running engine host the local server itself. It starts when first needed, and stops with the engine.

// On the configured ports, unless something listens there already: another window's, or a quorvane-server.
void EmbedSharedServer();

// For virtual time: on ports that the system picks, for this process alone, with a clock that moves with the frames.
// Each frame then waits for the replies it is owed, from this server or a configured one.
void EmbedPrivateServer();

}  // namespace qv

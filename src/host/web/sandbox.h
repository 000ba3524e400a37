#pragma once

namespace host {

/// Whether the web engine can confine its pages on this system. Where it cannot, as in a chroot or without user
/// namespaces, it must not be started: it would wait for its sandbox for ever.
bool CanSandboxPages();

}  // namespace host

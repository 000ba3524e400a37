#pragma once

/// The layers that any release on this board could reuse.
namespace QX_Framework {}

/// This game's own classes. They see the reusable layers without a prefix.
namespace QX_Application {
using namespace QX_Framework;
}

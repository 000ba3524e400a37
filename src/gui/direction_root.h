#pragma once

#include <string>

#include "engine/scene/node.h"

namespace QX_Framework {

/// A new child that fills `parent` and stands upright in the current display direction, however `parent` is turned.
/// It does not follow later changes of direction.
engine::Node& AddDirectionRoot(engine::Node& parent, std::string name);

}  // namespace QX_Framework

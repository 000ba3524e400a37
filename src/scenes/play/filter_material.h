#pragma once

#include <memory>

#include "engine/render/material.h"

namespace QX_Application::scenes {

/// The material of the game picture: the six screen filters, all switched off.
std::shared_ptr<engine::Material> MakeFilterMaterial();

}  // namespace QX_Application::scenes

#pragma once

#include "framework/namespaces.h"

namespace QX_Application {

/// Makes the application known to the running engine: its configuration, classes, scenes and packaged resources.
/// Whatever is registered under one of their names afterwards takes its place.
void Install();

/// `Install`s the application and has the engine load the first scene, which starts it.
void Launch();

}  // namespace QX_Application

#pragma once

#include <stdexcept>

namespace engine {

/// A condition under which the program cannot run at all, such as a missing display, asset or core. The message is one
/// sentence for the player; the host prints it and exits. Nothing else catches it.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine

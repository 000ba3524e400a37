#pragma once

#include <string>

namespace test {

/// Runs a shell command to its end and gives what it printed.
std::string OutputOf(const std::string& command);

}  // namespace test

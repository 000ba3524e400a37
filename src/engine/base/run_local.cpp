#include "engine/base/run_local.h"

#include <vector>

namespace engine {
namespace {

std::vector<void (*)()>& Endings() {
    static std::vector<void (*)()> endings;
    return endings;
}

}  // namespace

void detail::AtRunEnd(void (*end)()) {
    Endings().push_back(end);
}

void EndRunLocals() {
    // A destructor may make another run-local object, so the list can grow meanwhile.
    while (!Endings().empty()) {
        const auto end = Endings().back();
        Endings().pop_back();
        end();
    }
}

}  // namespace engine

#pragma once

#include <memory>

namespace engine {

/// Ends every run-local object, the newest first. The engine calls it when a run ends, after the scene tree has gone.
void EndRunLocals();

namespace detail {
void AtRunEnd(void (*end)());
}

/// The one `T` of this run of the application, made on first use.
///
/// All singletons and all mutable static state live here and never in a plain `static`, so that a host can end the
/// application and start it afresh in the same process. `Tag` tells several objects of one type apart.
template <class T, class Tag = T>
T& RunLocal() {
    static std::unique_ptr<T> instance;
    if (!instance) {
        instance = std::make_unique<T>();
        detail::AtRunEnd([] { instance.reset(); });
    }
    return *instance;
}

}  // namespace engine

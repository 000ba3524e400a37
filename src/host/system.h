#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

namespace host {

/// The folder of the running executable; the assets and the loadable modules lie in it.
std::filesystem::path ProgramFolder();

/// Prints one sentence for the player on standard error.
void Tell(std::string_view sentence);

template <auto Release>
struct Releaser {
    template <class T>
    void operator()(T* object) const {
        Release(object);
    }
};

/// Owns an object of a C library: `Owned<SDL_Window, SDL_DestroyWindow>`.
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

}  // namespace host

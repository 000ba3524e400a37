/*
 * Serves the engine's requests for picture sizes, sounds, libraries and the device secret from the
 * file system, with SDL reading the sounds and loading the libraries. The constructor settles the
 * assets and data folders, and the later calls build their paths on them. Bad assets end in a
 * FatalError, while a library that cannot be found gives null.
 */
#include "host/basic_host.h"

#include <SDL_audio.h>
#include <SDL_loadso.h>

#include "engine/audio/mixer.h"
#include "engine/base/fatal_error.h"
#include "host/render/bitmap.h"
#include "host/storage/data_folder.h"
#include "host/system.h"

namespace host {
namespace {

// Owns the library handle and unloads it on destruction, so pointers from Symbol are valid only
// while this object lives.
class LoadedLibrary : public engine::SharedLibrary {
public:
    explicit LoadedLibrary(void* handle) : _Handle(handle) {}
    void* Symbol(const char* name) const override { return SDL_LoadFunction(_Handle.get(), name); }

private:
    Owned<void, SDL_UnloadObject> _Handle;
};

std::filesystem::path RequireAssets(std::filesystem::path folder) {
    std::error_code error;
    // With the error code argument, a path that cannot be examined counts as no folder instead of
    // throwing a different exception.
    if (!is_directory(folder, error)) throw engine::FatalError("The assets are missing from " + folder.string() + ".");
    return folder;
}

}  // namespace

// Members are built in the order the header declares them, whatever the order here. _DataFolder
// must stay ahead of _Store, whose database file lies in the folder that it prepares.
BasicHost::BasicHost(const std::filesystem::path& assetsFolder, const std::filesystem::path& dataFolder)
    : _AssetsFolder(RequireAssets(assetsFolder)),
      _DataFolder(PrepareDataFolder(dataFolder)),
      _Store(dataFolder / "store.db"),
      _Shaper(assetsFolder) {}

engine::IVec2 BasicHost::GetPictureSize(const std::string& path) {
    return ReadPngSize(_AssetsFolder / path);
}

std::vector<std::int16_t> BasicHost::LoadSound(const std::string& path) {
    const std::filesystem::path file = _AssetsFolder / path;
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    const bool loaded = SDL_LoadWAV(file.c_str(), &format, &bytes, &length) != nullptr;
    // Takes the buffer before the checks below, so it is freed on the throw as well as on the
    // return.
    const Owned<Uint8, SDL_FreeWAV> owner(bytes);
    // Nothing here converts samples, so the file must already have the mixer's rate, the clip's
    // channel count and 16-bit samples in native byte order.
    if (!loaded || format.format != AUDIO_S16SYS || format.channels != engine::AudioClip::Channels ||
        format.freq != engine::Mixer::SampleRate) {
        throw engine::FatalError("The sound " + file.string() + " is missing or damaged.");
    }
    const auto* samples = reinterpret_cast<const std::int16_t*>(bytes);
    // The length is in bytes, so 8 bytes make 4 samples. The return copies them before the owner
    // frees the buffer.
    const std::size_t count = length / sizeof(std::int16_t);
    return {samples, samples + count};
}

std::unique_ptr<engine::SharedLibrary> BasicHost::LoadLibrary(const std::string& fileName) {
    void* handle = SDL_LoadObject(fileName.c_str());
    if (handle == nullptr) handle = SDL_LoadObject((ProgramFolder() / fileName).c_str());
    return handle != nullptr ? std::make_unique<LoadedLibrary>(handle) : nullptr;
}

std::string BasicHost::GetDeviceSecret() {
    return ReadOrDrawSecret(_DataFolder / "cipher.key");
}

}  // namespace host

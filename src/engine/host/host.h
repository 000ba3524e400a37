#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {

class GameServices;
class HttpClient;
class Input;
class KeyValueStore;
class TextShaper;
class WebBrowser;

enum class SystemLanguage { Unknown, Japanese, English, French, Italian, German, Spanish };

/// A loaded shared library; it is unloaded when the object ends.
class SharedLibrary {
public:
    virtual ~SharedLibrary() = default;
    /// Null when the library has no such entry point.
    virtual void* Symbol(const char* name) const = 0;
};

/// Everything that the engine and the application need of the machine they run on.
class Host {
public:
    virtual ~Host() = default;

    // Called by the engine in every frame, in this order

    /// Hands over all that happened on the devices since the last frame.
    virtual void ReadDevices(Input& input) = 0;
    /// Delivers the answers of finished requests.
    virtual void Poll() = 0;
    /// The frame's sound: interleaved stereo at `Mixer::SampleRate`, as much as the frame's time. The host evens out
    /// the drift of its device.
    virtual void PlaySound(std::span<const float> samples) = 0;

    // Window

    /// In pixels.
    virtual IVec2 GetWindowSize() const = 0;
    /// Every frame is drawn.
    virtual void SetFramePacing(int framesPerSecond, bool verticalSync) = 0;
    /// Starts the system's text entry for a field at these pixels, or ends it.
    virtual void SetTextEntry(std::optional<Rect> field) = 0;

    // Clocks and chance

    /// Seconds on a steady clock since the program started.
    virtual double GetRealTime() const = 0;
    /// What the clock on the player's wall shows.
    virtual std::chrono::local_time<std::chrono::microseconds> GetWallClock() const = 0;
    virtual std::uint32_t GetRandomSeed() = 0;

    // Assets, by their path below the assets folder. A missing one is a `FatalError`.

    /// The pixels themselves are read by the renderer, when the picture is first drawn.
    virtual IVec2 GetPictureSize(const std::string& path) = 0;
    /// Interleaved stereo at `Mixer::SampleRate`.
    virtual std::vector<std::int16_t> LoadSound(const std::string& path) = 0;
    virtual TextShaper& GetTextShaper() = 0;

    // System

    virtual SystemLanguage GetSystemLanguage() const = 0;
    virtual bool IsLocalizationReady() const { return true; }
    /// Null when there is no such library.
    virtual std::unique_ptr<SharedLibrary> LoadLibrary(const std::string& fileName) = 0;
    /// Opens an http or https address in the system's browser; any other is refused.
    virtual bool OpenAddress(const std::string& address) = 0;
    /// Ends the application in order, after this frame.
    virtual void Quit() = 0;

    // Storage and network

    virtual KeyValueStore& GetStore() = 0;
    /// 32 ASCII characters, drawn at random when first asked for and kept from then on.
    virtual std::string GetDeviceSecret() = 0;
    virtual GameServices& GetGameServices() = 0;
    virtual HttpClient& GetHttp() = 0;
    virtual WebBrowser& GetWeb() = 0;
};

/// The host of the current run.
Host& GetHost();
/// The window's size in pixels during this frame; never 0.
Vec2 GetScreenSize();

}  // namespace engine

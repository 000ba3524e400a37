// The first byte chooses what the rest stands for: the stored text, the JSON within it, or a slot's blob.

#include <cstdlib>

#include "support/app.h"

namespace QX_Application {
namespace {

constexpr std::string_view Secret = "0123456789abcdef";

void Require(bool holds) {
    if (!holds) std::abort();
}

/// Usable settings need no repair when they are stored and read again.
void RequireUsable(const StoredSettings& settings) {
    const auto again = StoredSettings::FromJson(settings.ToJson());
    Require(again && again->SettingsRecords::operator==(settings));
    Require(settings._DisplayConfig.GetDirection() < DisplayDirection::Num);
    Require(settings._ControllerConfig.Player1SlotId < ControllerConfigSaveData::ConfigNum);
}

void ReadText(std::string_view text) {
    SavedataInfomation settings;
    settings.ConfigDataConvertAndExport(text);
    RequireUsable(settings);
}

void ReadJson(std::string_view json) {
    if (const auto settings = StoredSettings::FromJson(json)) RequireUsable(*settings);
}

void ReadSlot(ByteView input) {
    StateSave slot;
    Require(!slot.SetData(input) || slot.GetTotleByte() == Bytes(input.begin(), input.end()));
    // Fuzzers seldom make inputs as long as a thumbnail, so one is put in.
    Bytes blob(input.begin(), input.end());
    blob.insert(blob.begin() + std::min<std::ptrdiff_t>(8, std::ssize(blob)), StateSave::ThumbnailSize, 0);
    Require(!slot.SetData(blob) || slot.GetTotleByte() == blob);

    StoredSettings settings;
    settings._GameConfigOriginal = GameConfigSaveData::ConvertToInstance(slot._GameSetting);
    RequireUsable(settings);
}

}  // namespace
}  // namespace QX_Application

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace QX_Application;
    static test::App app({.start = false});
    const engine::Engine engine(app.Host());
    SavedataInfomation::SetCipherPair({std::string(Secret), std::string(Secret)});
    if (size == 0) return 0;

    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
    case 0:
        ReadText(text);
        break;
    case 1:
        ReadJson(text);
        break;
    default:
        ReadSlot({data + 1, size - 1});
    }
    return 0;
}

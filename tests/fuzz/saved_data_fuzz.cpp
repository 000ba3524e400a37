// The first byte chooses what the rest stands for: the stored text, the JSON within it, or a slot's blob.

#include <cstdlib>

#include "input/axis_name_define.h"
#include "localisation/country_index.h"
#include "support/app.h"

namespace QX_Application {
namespace {

// Serves as both key and initialisation vector, each of which needs 16 bytes.
constexpr std::string_view Secret = "0123456789abcdef";

void Require(bool holds) {
    // Aborting is what makes the fuzzer report the input, and unlike an assert it also works in
    // release builds.
    if (!holds) std::abort();
}

// Both ends are allowed, so callers pass a count less one as the upper end.
void RequireWithin(int value, int min, int max) {
    Require(value >= min && value <= max);
}

/// Every loaded number that picks an entry of a table or a list names one that exists.
void RequireIndexesFit(const StoredSettings& settings) {
    const DisplayConfigSaveData& display = settings._DisplayConfig;
    RequireWithin(display._Direction, 0, static_cast<int>(DisplayDirection::Num) - 1);
    RequireWithin(display._BackGroundImage, 0, DisplayConfigSaveData::BackGroundImageNum - 1);
    for (const int layout : display._Layout) {
        // The layout numbers have gaps. This line admits only the groups that exist, and the range
        // below closes both outer ends.
        Require(layout <= DisplayLayout::ID_ScoreLandscape || layout == DisplayLayout::ID_MiddlePortrait ||
                layout >= DisplayLayout::ID_DotByDotPortrait);
        RequireWithin(layout, DisplayLayout::ID_MiddleLandscape, DisplayLayout::ID_CustomPortrait);
    }
    for (const auto& player : settings._ButtonConfig._Player) {
        for (const PadButton button : ButtonConfigSaveData::PadButtons) {
            RequireWithin(player[button].ButtonID, MorvaneButton::A, MorvaneButton::OFF);
        }
    }
    const ControllerConfigSaveData& controllers = settings._ControllerConfig;
    // Besides the indexes of the table, -1 is accepted as the one value that picks no entry.
    RequireWithin(controllers.Player1SlotId, -1, ControllerConfigSaveData::ConfigNum - 1);
    RequireWithin(controllers.Player2SlotId, -1, ControllerConfigSaveData::ConfigNum - 1);
    for (const auto& slot : controllers.Configs) RequireWithin(slot.JoystickIndex, -1, AxisNameDefine::JoystickNum - 1);
    RequireWithin(settings._UserConfig._QuickStartGameMode, EmuraterDefine::GameModeOriginal,
                  EmuraterDefine::GameModeTarvosk);
    RequireWithin(settings._VirtualPadConfig._StickType, 0, 1);
    RequireWithin(settings._ProfileConfig._Country, 0, static_cast<int>(CountryIndex::Num) - 1);
    for (const GameConfigSaveData& game : {settings._GameConfigOriginal, settings._GameConfigOverSea}) {
        RequireWithin(game._Difficulty, 0, 7);
        RequireWithin(game._Continue, 0, 100);
        for (const int choice : {game._StoryMode, game._DemoSound, game._PlayManual}) RequireWithin(choice, 0, 1);
    }
}

/// Usable settings point only at what exists, and need no repair when they are stored and read again.
void RequireUsable(const StoredSettings& settings) {
    RequireIndexesFit(settings);
    const auto again = StoredSettings::FromJson(settings.ToJson());
    // Names the base class's comparison, so only the records have to match. The check of the
    // optional comes first because an unreadable result could not be compared.
    Require(again && again->SettingsRecords::operator==(settings));
}

void ReadText(std::string_view text) {
    SavedataInfomation settings;
    // There is no result to look at: even text that cannot be decoded must leave settings that are
    // usable.
    settings.ConfigDataConvertAndExport(text);
    RequireUsable(settings);
}

void ReadJson(std::string_view json) {
    // Refusing the text is a valid outcome; only settings that were accepted have to be usable.
    if (const auto settings = StoredSettings::FromJson(json)) RequireUsable(*settings);
}

void ReadSlot(ByteView input) {
    StateSave slot;
    // A blob is either refused or given back byte for byte. The order matters, since the bytes are
    // compared only after SetData has taken them.
    Require(!slot.SetData(input) || slot.GetTotleByte() == Bytes(input.begin(), input.end()));
    // Fuzzers seldom make inputs as long as a thumbnail, so one is put in.
    Bytes blob(input.begin(), input.end());
    // The zeros go in after the first 8 bytes, or at the end of a shorter input: 5 bytes get them
    // at position 5.
    blob.insert(blob.begin() + std::min<std::ptrdiff_t>(8, std::ssize(blob)), StateSave::ThumbnailSize, 0);
    Require(!slot.SetData(blob) || slot.GetTotleByte() == blob);

    StoredSettings settings;
    // Runs even if both blobs were refused, so whatever the slot then holds must also convert to
    // settings within their ranges.
    settings._GameConfigOriginal = GameConfigSaveData::ConvertToInstance(slot._GameSetting);
    RequireUsable(settings);
}

}  // namespace
}  // namespace QX_Application

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace QX_Application;
    // Built once and shared by all inputs, while the engine below is made anew for each.
    static test::App app({.start = false});
    const engine::Engine engine(app.Host());
    // Has to be set before ReadText, which decrypts with it.
    SavedataInfomation::SetCipherPair({std::string(Secret), std::string(Secret)});
    // Must come before the first byte is read and before size - 1, which would wrap round for
    // zero.
    if (size == 0) return 0;

    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    // The remainder spreads all byte values over the three readers: 4 % 3 is 1, which reads the
    // rest as JSON.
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

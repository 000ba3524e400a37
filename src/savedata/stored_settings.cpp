/*
 * Turns the settings records into JSON text and back. Each record's members are listed once with
 * `VELTRAX_MEMBERS`, and both directions walk these lists through `ForEachMember`, so a member
 * left off its list is neither written nor read. `Write` and `Read` recurse by kind of type: a
 * scalar, an array or a listed record. `Read` works on an object that already holds its defaults
 * and lets a record repair itself afterwards, which is how incomplete text still gives usable
 * settings.
 */
#include "savedata/stored_settings.h"

#include <cmath>
#include <concepts>
#include <limits>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

namespace QX_Application {
namespace {

// The stored format: each record's members, in the order in which they are written.

#define VELTRAX_MEMBER(name) visit(#name, record.name);
// The member's name is also its JSON key, so renaming a member makes its stored value go unfound.
// The constraint accepts the record both const, for `Write`, and mutable, for `Read`, but no type
// derived from it. The lists must stand above `Write` and `Read`, since a type from another
// namespace, such as `engine::Vec2`, would not lead the compiler to a later one.
#define VELTRAX_MEMBERS(Record, ...)                                           \
    template <class R, class Visit>                                            \
    requires std::same_as<std::remove_const_t<R>, Record>                      \
    void ForEachMember(R& record, Visit visit) {                               \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(VELTRAX_MEMBER, __VA_ARGS__)) \
    }

// The inherited records are listed here beside the two own fields, because a list does not take in
// those of a base.
VELTRAX_MEMBERS(StoredSettings, _Ticks, _Version, _GameConfigOriginal, _GameConfigOverSea, _DisplayConfig,
                _ButtonConfig, _SoundConfig, _UserConfig, _ProfileConfig, _VirtualPadConfig, _RankingScoreConfig,
                _WebView, _StateSaveConfig, _ControllerConfig)
VELTRAX_MEMBERS(GameConfigSaveData, _Difficulty, _Continue, _StoryMode, _DemoSound, _PlayManual, _PlayTimeSec,
                _PlayTimeMin, _ContinueTimeMin, _ContinueTimeSec)
VELTRAX_MEMBERS(DisplayConfigSaveData, _UseFrame, _Layout, _PositionInfo, _SizeInfo, _Direction, _BackGroundImage,
                _Filter, _FilterParamRGBNoise, _FilterParamScanTailSpeed, _FilterParamScanLineSpeed,
                _FilterParamCRTDark, _TextureFilter, _IsDisplayOffScreen)
VELTRAX_MEMBERS(DisplayConfigSaveData::DisplayPositionInfo, _X, _Y)
VELTRAX_MEMBERS(DisplayConfigSaveData::DisplaySizeInfo, _Size, _Ratio)
VELTRAX_MEMBERS(ButtonConfigSaveData, _Player)
VELTRAX_MEMBERS(ButtonConfigSaveData::ButtonConfig, ButtonA, ButtonB, ButtonX, ButtonY, ButtonL1, ButtonR1, ButtonL2,
                ButtonR2)
VELTRAX_MEMBERS(ButtonConfigSaveData::ButtonInfo, ButtonID, RapidFireSpeed)
VELTRAX_MEMBERS(SoundConfigSaveData, _ApplicationVolume, _MorvaneVolume, _MenuBGMVolume, _MenuSEVolume)
VELTRAX_MEMBERS(UserConfigSaveData, _QuickStart, _QuickStartGameMode, _LongPressMenuOpen, _OnlineRankingRegistration)
VELTRAX_MEMBERS(ProfileConfigSaveData, _Name, _Country)
VELTRAX_MEMBERS(VirtualPadConfigSaveData, _Transparent, _StickType, _PadLayoutInfo, _ObliqueInputSensitivity,
                _StickLengthMin)
VELTRAX_MEMBERS(PadLayoutInfo, _Buttons)
VELTRAX_MEMBERS(PadLayoutInfo::Button, _Position, _Scale)
VELTRAX_MEMBERS(engine::Vec2, x, y)
VELTRAX_MEMBERS(RankingScoreConfigSaveData, _IsHaveReserveScore, _ReserveScore, _CheckedRank)
VELTRAX_MEMBERS(WebViewSaveData, _UpdateInfomation)
VELTRAX_MEMBERS(StateSaveConfigSaveData, _Enable)
VELTRAX_MEMBERS(ControllerConfigSaveData, Player1SlotId, Player2SlotId, Configs)
VELTRAX_MEMBERS(ControllerConfigSaveData::ControllerConfig, JoystickName, JoystickIndex, ButtonA, ButtonB, ButtonC,
                ButtonD, ButtonL1, ButtonL2, ButtonR1, ButtonR2, ButtonOption, AxisL2, AxisR2, DpadUp, DpadDown,
                DpadLeft, DpadRight, StickUp, StickDown, StickLeft, StickRight)
VELTRAX_MEMBERS(ControllerConfigSaveData::Axis, ID, Plus)

template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::same_as<T, std::string>;

// A string has `begin` too, and must not be written element by element.
template <class T>
concept Array = !Scalar<T> && requires(T array) {
    array.begin();
};

template <class T>
nlohmann::ordered_json Write(const T& value) {
    nlohmann::ordered_json json;
    if constexpr (Scalar<T>) {
        json = value;
    } else if constexpr (Array<T>) {
        // Without elements the value stays null, which `Read` skips when it is a member.
        for (const auto& element : value) json.push_back(Write(element));
    } else {
        // An ordered object copies all its members each time it grows.
        std::size_t count = 0;
        // The first pass only counts, so that one reservation is enough for the second.
        ForEachMember(value, [&](const char*, const auto&) { ++count; });
        json = nlohmann::ordered_json::object();
        auto& members = json.get_ref<nlohmann::ordered_json::object_t&>();
        members.reserve(count);
        // Appending to the underlying vector skips the search for an equal key, so the names
        // within one list must differ.
        ForEachMember(value, [&](const char* name, const auto& member) { members.emplace_back(name, Write(member)); });
    }
    return json;
}

/// A number that the field cannot hold leaves it as it is.
template <class T>
void ReadNumber(const nlohmann::json& json, T& value) {
    if constexpr (std::floating_point<T>) {
        const auto number = json.get<double>();
        // The range is tested first because casting a double that is too large for the field is
        // undefined.
        if (std::abs(number) <= std::numeric_limits<T>::max()) value = static_cast<T>(number);
    } else {
        const auto take = [&](auto number) {
            // `std::in_range` compares by value across signedness: neither 300 nor -1 fits a
            // `std::uint8_t`, so either leaves the default.
            if (std::in_range<T>(number)) value = static_cast<T>(number);
        };
        // Unsigned comes first because `is_number_integer` is true for unsigned numbers as well,
        // and those above the signed maximum would not survive `std::int64_t`. A fraction such as
        // 2.5 matches neither branch, so an integer field keeps its value.
        if (json.is_number_unsigned()) {
            take(json.get<std::uint64_t>());
        } else if (json.is_number_integer()) {
            take(json.get<std::int64_t>());
        }
    }
}

/// Reads over the defaults in `value`. False when the JSON has another layout.
template <class T>
bool Read(const nlohmann::json& json, T& value) {
    bool fits = false;
    // `bool` counts as arithmetic, so it is handled before the numbers. Otherwise a stored 1 would
    // pass for true.
    if constexpr (std::same_as<T, bool> || std::same_as<T, std::string>) {
        fits = std::same_as<T, bool> ? json.is_boolean() : json.is_string();
        if (fits) json.get_to(value);
    } else if constexpr (Scalar<T>) {
        fits = json.is_number();
        if (fits) ReadNumber(json, value);
    } else if constexpr (Array<T>) {
        // The sizes must agree exactly. Changing the number of slots would therefore make settings
        // stored before unreadable as a whole, not just their flags.
        fits = json.is_array() && json.size() == value.size();
        for (std::size_t i = 0; fits && i < value.size(); ++i) fits = Read(json[i], value.at(i));
    } else {
        fits = json.is_object();
        ForEachMember(value, [&](const char* name, auto& member) {
            const auto found = json.find(name);
            // A missing or null member keeps its default and is no misfit. After the first real
            // misfit the remaining members are skipped.
            if (fits && found != json.end() && !found->is_null()) fits = Read(*found, member);
        });
        // Runs after the members are read, so it judges the loaded values. Nested records have
        // been repaired by then, in their own `Read`.
        if constexpr (requires { value.Repair(); }) value.Repair();
    }
    return fits;
}

}  // namespace

// The strict handler would throw on such a name, and the settings could not be written at all.
std::string StoredSettings::ToJson() const {
    // Names come from devices and servers, and need not be valid UTF-8.
    return Write(*this).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<StoredSettings> StoredSettings::FromJson(std::string_view json) {
    StoredSettings settings;
    // With exceptions off, malformed text parses to a discarded value. That is no object, so
    // `Read` gives false.
    if (!Read(nlohmann::json::parse(json, nullptr, false), settings)) return std::nullopt;
    return settings;
}

}  // namespace QX_Application

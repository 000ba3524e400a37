/*
 * Packs a state save into one flat blob and unpacks it again. The parts before the snapshot have
 * fixed sizes when read, so no lengths are stored and the snapshot is whatever remains.
 */
#include "savedata/state_save.h"

#include <algorithm>

namespace QX_Application {
namespace {

constexpr std::uint64_t MaxTicks = 3'155'378'975'999'999'999;  // the end of the year 9999
constexpr std::size_t TimeSize = 8;
constexpr std::size_t GameSettingSize = std::tuple_size_v<GameConfigSaveData::ByteArray>;

}  // namespace

Bytes StateSave::GetTotleByte() const {
    Bytes blob(TimeSize + _Thumbnail.size() + GameSettingSize + _Data.size());
    auto out = blob.begin();
    // The lowest byte goes first: 0x0102 becomes 02 01 and six zeros.
    for (std::size_t i = 0; i < TimeSize; ++i) *out++ = static_cast<std::uint8_t>(_Day >> 8 * i);
    out = std::copy(_Thumbnail.begin(), _Thumbnail.end(), out);
    out = std::copy(_GameSetting.begin(), _GameSetting.end(), out);
    std::copy(_Data.begin(), _Data.end(), out);
    return blob;
}

bool StateSave::SetData(ByteView data) {
    // A blob of exactly this size passes and gives an empty snapshot, so the slot counts as not
    // filled.
    if (data.size() < TimeSize + ThumbnailSize + GameSettingSize) return false;
    std::uint64_t ticks = 0;
    for (std::size_t i = 0; i < TimeSize; ++i) ticks |= std::uint64_t{data[i]} << 8 * i;
    // The limit is below the largest signed 64-bit value, so the cast below keeps the number.
    if (ticks > MaxTicks) return false;

    const auto thumbnail = data.begin() + TimeSize;
    const auto gameSetting = thumbnail + ThumbnailSize;
    const auto snapshot = gameSetting + GameSettingSize;
    _Day = static_cast<std::int64_t>(ticks);
    _Thumbnail.assign(thumbnail, gameSetting);
    std::copy(gameSetting, snapshot, _GameSetting.begin());
    _Data.assign(snapshot, data.end());
    return true;
}

}  // namespace QX_Application

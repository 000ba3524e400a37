#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/bytes.h"
#include "morvane.h"
#include "savedata/records/game_config_save_data.h"

namespace QX_Application {

/// One state-save slot. It owns its bytes.
struct StateSave {
    static constexpr std::size_t ThumbnailSize = MORVANE_FRAMEBUFFERSIZE;

    Bytes _Thumbnail = Bytes(ThumbnailSize);  // the core's frame: 320 × 224 RGBA
    Bytes _Data;                              // the core's snapshot
    std::int64_t _Day = 0;                    // local time of saving, in ticks
    GameConfigSaveData::ByteArray _GameSetting{};

    bool operator==(const StateSave&) const = default;

    static StateSave Reset() { return {}; }
    bool IsFilled() const { return !_Data.empty(); }

    /// The stored form before encryption: the time as little-endian ticks, the thumbnail, the settings, the snapshot.
    Bytes GetTotleByte() const;
    /// Refuses, and changes nothing for, a blob without a whole thumbnail or with an impossible time.
    bool SetData(ByteView data);
};

}  // namespace QX_Application

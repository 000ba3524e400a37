#pragma once

#include <string>

#include "savedata/records/settings_record.h"

namespace QX_Application {

struct WebViewSaveData : SettingsRecord<WebViewSaveData> {
    std::string _UpdateInfomation;  // the tag of the news page as the player last saw it

    bool operator==(const WebViewSaveData&) const = default;

    static WebViewSaveData Reset() { return {}; }
};

}  // namespace QX_Application

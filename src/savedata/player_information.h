#pragma once

#include "framework/save/player_information_base.h"
#include "savedata/player_status.h"
#include "savedata/savedata_information.h"

namespace QX_Application {

/// What every flow is handed: the player's stored data and the state of this run.
class PlayerInfomation : public PlayerInfomationBase {
public:
    /// Settings that cannot be used give way to the defaults and ten empty slots, in the store too once it has backed
    /// up what they replace.
    void Init(std::string_view savedata) override;

    SavedataInfomation& SaveData() { return _SaveData; }
    const SavedataInfomation& SaveData() const { return _SaveData; }
    PlayerStatus& Status() { return _Status; }
    const PlayerStatus& Status() const { return _Status; }

    void SetStateData(int idx, ByteView data) { _SaveData.SetStateSave(idx, data); }

private:
    void ReplaceStoredData();

    SavedataInfomation _SaveData;
    PlayerStatus _Status;
};

}  // namespace QX_Application

#pragma once

#include <cstdint>

#include "engine/scene/node.h"
#include "flow/flow_defined.h"
#include "gui/overlay/fade.h"
#include "savedata/player_information.h"

namespace QX_Framework {

/// One screen of the application, with its own scene. A flow fills in the hooks and ends by naming its successor.
class FlowBase {
public:
    enum class Stat : std::int32_t { Non = -1, Start, Stay, End, Setup = Start, Num = End };

    /// The services outlive every flow.
    struct sInitParam {
        engine::Handle<engine::Node> _SceneEntryObject;
        FlowID flowID = FlowID::Non;
        std::uint32_t btnHistory = 0;
        PlayerInfomationBase* _PlayerInfomation = nullptr;
        SoundManager* _SoundManager = nullptr;
        Fade* _Fade = nullptr;
    };

    virtual ~FlowBase() = default;

    void Init(const sInitParam& param);
    void Calc();
    void Clear();
    void Reset() { ResetSub(); }
    void Term() { TermSub(); }
    void UpdateStay() { UpdateStaySub(); }
    void GUIUpdate() { GUIUpdateSub(); }
    bool IsEnableFadeIn() { return IsEnableFadeInSub(); }
    static void InitStructInitParam(sInitParam& param) { param = {}; }

    /// Ends the flow: the screen fades out, and the successor's scene is loaded.
    void SetNextFlow(FlowID next);
    bool IsEnd() const { return _Stat == Stat::Non; }

    Stat GetStat() const { return _Stat; }
    FlowID GetFlowID() const { return _Param.flowID; }
    FlowID GetNextFlow() const { return _NextFlow; }
    /// A word that is kept for each flow from one visit to the next.
    std::uint32_t GetBtnHistory() const { return _Param.btnHistory; }
    void SetBtnHistory(std::uint32_t history) { _Param.btnHistory = history; }
    engine::Node& GetSceneEntryObject() const { return *_Param._SceneEntryObject; }
    void SetEnableControll(bool enable) { _EnableControll = enable; }

protected:
    virtual bool IsVirtualPadDisplayOn() const { return false; }
    virtual bool IsTapEffectEnable() const { return !IsVirtualPadDisplayOn(); }
    virtual void ClearSub() {}
    virtual void ResetSub() {}
    virtual void InitSub() {}
    virtual void TermSub() {}
    /// Every frame from the end of the fade-in until `SetNextFlow`, before `CalcSub`.
    virtual void UpdateStaySub() {}
    /// Every frame, also during the fades.
    virtual void CalcSub() {}
    virtual void GUIUpdateSub() {}
    /// The screen stays black until this is true.
    virtual bool IsEnableFadeInSub() { return true; }

    // From `InitSub` on.

    /// The scene's entry, of the class that this flow's scenes are built with.
    template <class Scene>
    Scene& GetScene() const {
        return *engine::Handle<Scene>(GetSceneEntryObject().Get<Scene>());
    }
    QX_Application::PlayerInfomation& GetPlayerInfomation() const;
    QX_Application::SavedataInfomation& SaveData() const { return GetPlayerInfomation().SaveData(); }
    QX_Application::PlayerStatus& Status() const { return GetPlayerInfomation().Status(); }
    SoundManager& GetSoundManager() const { return *_Param._SoundManager; }
    Fade& GetFade() const { return *_Param._Fade; }

private:
    sInitParam _Param;
    Stat _Stat = Stat::Non;
    FlowID _NextFlow = FlowID::Non;
    bool _EnableControll = false;
};

}  // namespace QX_Framework

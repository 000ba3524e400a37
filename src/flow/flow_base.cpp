#include "flow/flow_base.h"

#include "input/input_wrapper.h"
#include "input/touch/tap_effect_manager.h"

namespace QX_Framework {

void FlowBase::Init(const sInitParam& param) {
    Clear();
    _Stat = Stat::Start;
    _Param = param;
    InputWrapper::Instance().SetActiveVirtualPad(IsVirtualPadDisplayOn());
    TapEffectManager::Instance().SetEnable(IsTapEffectEnable());
    InitSub();
}

void FlowBase::Calc() {
    if (_Stat == Stat::Stay) {
        UpdateStay();
    } else if (_Stat == Stat::Start && _EnableControll) {
        _Stat = Stat::Stay;
    }
    CalcSub();
}

void FlowBase::Clear() {
    SetNextFlow(FlowID::Non);
    ClearSub();
    Reset();
}

void FlowBase::SetNextFlow(FlowID next) {
    _NextFlow = next;
    _Stat = Stat::Non;
}

QX_Application::PlayerInfomation& FlowBase::GetPlayerInfomation() const {
    return dynamic_cast<QX_Application::PlayerInfomation&>(*_Param._PlayerInfomation);
}

}  // namespace QX_Framework

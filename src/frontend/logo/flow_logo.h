#pragma once

#include "flow/flow_base.h"
#include "frontend/logo/scene_logo.h"

namespace QX_Application {

/// Shows the scene's logos one after another. The title follows, or with quick start the mode that was last played.
class FlowLogo : public FlowBase {
public:
    /// The seconds that a logo stays unless it is skipped.
    static constexpr float STAY_TIME = 3;

protected:
    void InitSub() override;
    void UpdateStaySub() override;

private:
    enum class Phase { LogoOpen, LogoStay, LogoClose };

    const SceneLogo::Parts& Scene() const { return GetScene<SceneLogo>().parts; }
    void ShowLogo();
    void FitBackground();
    void AwaitFadeIn();
    void Stay();
    void AwaitFadeOut();
    void End();

    Phase _Phase = Phase::LogoStay;
    std::size_t _LogoIdx = 0;
    float _Time = STAY_TIME;
    engine::Handle<engine::Node> _TextInitialize;
};

}  // namespace QX_Application

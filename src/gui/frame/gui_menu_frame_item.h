#pragma once

#include <array>
#include <string>
#include <string_view>

#include "gui/button/animation_button.h"
#include "gui/frame/operation_text.h"
#include "gui/frame/scroll_text.h"

namespace QX_Framework {

/// The looks of the window frame.
enum class FrameMode { Option, LayoutAndManual, Display, Ranking, VirtualPadSetting, Waiting };

/// These two modes share the large title; the others have the small one.
constexpr bool HasLargeTitle(FrameMode mode) {
    return mode == FrameMode::Option || mode == FrameMode::Ranking;
}

/// The component of a frame template: shows a mode's look and runs the title animations for a `GUIMenuFrame`.
class GUIMenuFrameItem : public engine::Component {
public:
    enum class FrameAnimationState {
        None = -1,
        FrameInTrigger,
        FrameInStart,
        FrameIn,
        FrameOutTrigger,
        FrameOut,
        InTrigger,
        In,
        OutTrigger,
        Out,
    };
    enum class ManualTitleState { None = -1, InLeftTrigger, InLeft, InRightTrigger, InRight };

    // What the two animators are told.
    static constexpr int ID_FrameNormal = 0;
    static constexpr int ID_FrameIn = 1;
    static constexpr int ID_TitleLabelIn = 2;
    static constexpr int ID_TitieLabelOut = 3;
    static constexpr int ID_ManualTitleLabelNormal = 0;
    static constexpr int ID_ManualTitleLabelInLeft = 1;
    static constexpr int ID_ManualTitleLabelInRight = 2;

    /// Where menus build their content.
    struct Anchors {
        /// The scroll view's content, which stacks its children and has a `ScrollManager`.
        engine::Node& scrollItems;
        engine::Node& items;
        engine::Node& rankingList;
        engine::Node& rankingListLeft;
        engine::Node& rankingListRight;
        engine::Node& profileSettingName;
        engine::Node& profileSettingCountry;
        engine::Node& controllerConfiguration;
    };

    struct Title {
        engine::Image& frameOption;
        engine::Image& frameGray;
        engine::Image& frameLine;
        engine::Handle<engine::Image> decoration;
        engine::Text& textLarge;
        engine::Text& textSmall;
        engine::Animator& animator;
        /// Slides the small title in.
        engine::Animator& animatorManual;
    };

    struct Parts {
        engine::Image& backImage;
        Anchors anchors;
        engine::Node& scrollRectObject;
        Title title;
        AnimationButton& buttonReturn;
        AnimationButton& buttonCross;
        ScrollText& scrollText;
        engine::Handle<OperationText> operationText;
        engine::Text& textLog;
    };

    explicit GUIMenuFrameItem(Parts parts) : _Parts(std::move(parts)) {}

    void Init(FrameMode mode, std::string_view titleLabel);
    void Term() { GetNode().Destroy(); }
    void Calc();

    void SetFrameInfo(FrameMode mode, std::string_view text);
    /// Starts nothing while another title animation runs.
    void SetStateRequest(FrameAnimationState state);
    void SetStateManual(ManualTitleState state) { _StateManual = state; }
    /// True for the one `Calc` in which a title animation ended.
    bool IsEndAnimation() const { return _IsEndAnimation; }
    void SetTitleText(std::string_view text) { _Parts.title.textLarge.SetText(text); }
    void SetTitleTextManual(std::string_view text) { _Parts.title.textSmall.SetText(text); }
    void SetAciveTitleFrame(bool active);
    void SetAlfaBackImage(float alfa) { _Parts.backImage.SetColor(engine::Color::White().WithAlpha(alfa)); }

    FrameMode GetMode() const { return _Mode; }
    const Parts& GetParts() const { return _Parts; }
    /// Return, then close.
    std::array<AnimationButton*, 2> GetButtons() const { return {&_Parts.buttonReturn, &_Parts.buttonCross}; }
    bool IsActiveButtonReturn() const { return _IsActiveButtonReturn; }
    bool IsActiveButtonCross() const { return _IsActiveButtonCross; }
    void SetActiveButtonReturn(bool active) { _IsActiveButtonReturn = active; }
    void SetActiveButtonCross(bool active) { _IsActiveButtonCross = active; }

private:
    void CalcTitle();
    void CalcTitleManual();
    void SetState(FrameAnimationState state);
    void Trigger(int animation, FrameAnimationState next);
    void TriggerManual(int animation, ManualTitleState next);
    void CheckEnd();

    Parts _Parts;
    FrameAnimationState _State = FrameAnimationState::None;
    FrameAnimationState _StateRequest = FrameAnimationState::None;
    ManualTitleState _StateManual = ManualTitleState::None;
    FrameMode _Mode = FrameMode::Option;
    std::string _ParameterName;
    std::string _ParameterNameManual;
    int _NameHashPrev = 0;
    bool _IsEndAnimation = false;
    bool _IsActiveButtonReturn = true;
    bool _IsActiveButtonCross = true;
    /// Until the first frame-in has ended.
    bool _IsEntry = false;
};

}  // namespace QX_Framework

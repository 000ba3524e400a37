#pragma once

#include <string>
#include <string_view>

#include "gui/button/animation_controller.h"
#include "gui/frame/gui_menu_frame_item.h"

namespace QX_Framework {

/// The window frame of every menu: title, return and close buttons, explanation line, and anchors for the content.
///
/// One life per object: `Init`, settings, `Open`, `Calc` in every frame, `Close`, `Term`. It stands in the display
/// direction of its `Init`; for another direction, build a new one.
class GUIMenuFrame {
public:
    using FrameMode = QX_Framework::FrameMode;
    /// Which presses of the frame's buttons make a sound.
    enum class SeType { None, Pad, Touch, PadAndTouch };
    enum class InputEvent { None = -1, Return, Close };

    static constexpr int ID_Return = 0;
    static constexpr int ID_Cross = 1;
    static constexpr float ScrollViewCenterPositionY = -490;

    /// The frame's two buttons, which only a pointer reaches.
    class MenuFrameAnimationController : public AnimationController {
    public:
        void SetActiveButton(bool active, int index);
        void SetSeType(SeType type) { _SeType = type; }
        void SetFixSe(int id) { _FixSe = id; }

    protected:
        void MoveCursor(InputEvent /*inputEvent*/) override {}
        void SetFix() override;

    private:
        SeType _SeType = SeType::PadAndTouch;
        int _FixSe = 0;
    };

    void Init(FrameMode mode, std::string_view titleLabel, const engine::Template<GUIMenuFrameItem>& frameTemplate,
              engine::Node& rootObject);
    /// On a frame that is part of a larger template.
    void Init(FrameMode mode, std::string_view titleLabel, GUIMenuFrameItem& menuFrameComponent);
    void Term();
    void Calc();

    void Open();
    /// Does nothing on a frame that is not open.
    void Close();
    bool IsOpen() const { return _IsOpen; }

    /// Pad input for the next `Calc`. It counts also while the matching button is hidden.
    void SetInput(InputEvent input) { _InputEvent = input; }
    bool GetPressReturn() const { return _IsPressReturn; }
    bool GetPressCross() const { return _IsPressCross; }
    bool GetSelectedButtons() const { return _AnimationController.GetSelectID() != -1; }
    void SetActiveButtons(bool returnActive, bool clossActive);
    void SetActiveReturnButton(bool active);

    void SetTitleLabelInAnimation(FrameMode mode, std::string_view label);
    void SetTitleManualInAnimation(bool inLeft, std::string_view label);
    void SetScrollText(std::string_view text) { Parts().scrollText.SetText(text); }
    const std::string& GetScrollText() const { return Parts().scrollText.GetText(); }
    /// The button guide, which is shown only while a physical controller drives pad 1.
    void SetManualText(std::string_view text);
    /// The guide as it is shown.
    std::string GetManualText() const;
    static std::string GetButtonGuide(std::string_view text) { return std::string(text); }

    void SetAlfaBackImage(float alfa) { _MenuFrame->SetAlfaBackImage(alfa); }
    void SetBackGroundImage(engine::Sprite sprite);
    /// 0 is where the template has it.
    void SetScrollViewPosition(float posY);

    void SetSEButtons(int id);
    void SetPlaySEOpen(bool playSE) { _PlaySE = playSE; }
    void SetSeType(SeType type);

    engine::Node& GetRootScrollItems() const { return Parts().anchors.scrollItems; }
    engine::Node& GetRootItems() const { return Parts().anchors.items; }
    engine::Node& GetRootControllerConfiguration() const { return Parts().anchors.controllerConfiguration; }
    engine::Node& GetTransformMenuFrame() const { return _MenuFrame->GetNode(); }
    engine::Node& GetTransformRankingList() const { return Parts().anchors.rankingList; }
    engine::Node& GetTransformRankingListLeft() const { return Parts().anchors.rankingListLeft; }
    engine::Node& GetTransformRankingListRight() const { return Parts().anchors.rankingListRight; }
    engine::Node& GetRootProfileSettingName() const { return Parts().anchors.profileSettingName; }
    engine::Node& GetRootProfileSettingCountry() const { return Parts().anchors.profileSettingCountry; }
    engine::Text& GetTextLog() const { return Parts().textLog; }

private:
    const GUIMenuFrameItem::Parts& Parts() const { return _MenuFrame->GetParts(); }
    void RequestFrameIn();
    void SetActiveButton(bool active, int index);
    void CalcTitle();
    void CalcInput();
    void ShowManualText();

    engine::Handle<GUIMenuFrameItem> _MenuFrame;
    MenuFrameAnimationController _AnimationController;
    engine::Handle<engine::Node> _RootObject;
    bool _WaitAnimation = false;
    bool _WaitAnimationManual = false;
    bool _WaitAnimationButton = false;
    bool _IsOpen = false;
    bool _IsPressReturn = false;
    bool _IsPressCross = false;
    bool _IsRequestFrameIn = false;
    bool _PlaySE = true;
    std::string _TitleLabel;
    std::string _ManualText;
    int _FixSE = 0;
    InputEvent _InputEvent = InputEvent::None;
    FrameMode _Mode = FrameMode::Option;
    SeType _SeType = SeType::PadAndTouch;
};

}  // namespace QX_Framework

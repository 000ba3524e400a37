// The column of modes, and the pictures and texts that follow its cursor.

#include "framework/app_version.h"
#include "frontend/title/flow_title.h"
#include "input/menu_pad.h"
#include "localisation/localize_manager_base.h"

namespace QX_Application {
namespace {

// In landscape each row is also shifted left by this much, so row 3 sits at (-97.5, -300). In
// portrait the rows go straight down and row 3 sits at (0, -300).
constexpr float Offset_PositionX = 32.5F;
constexpr float Offset_PositionY = 100;

/// The kinds of button in a row, in the order in which the cursor controller counts them.
enum Kind { ModeKind, RankingKind, SaveKind, KindCount };

// The indices run through all the mode buttons first, then the ranking badges, then the save
// badges. Row 2's save badge is therefore 2 + 2 * RowCount. `CreateRow` registers by this number
// and `TitleInput` moves the cursor by it, so both must use the same formula.
constexpr int IndexOf(int row, Kind kind) {
    return row + kind * TitleButtonID::RowCount;
}

// The component's node must carry an `AnimationButton`, because the result of the lookup is
// dereferenced directly.
AnimationButton& ButtonOf(const engine::Component& component) {
    return *engine::Handle<AnimationButton>(component.GetNode().Get<AnimationButton>());
}

void ShowPicture(const LocalizeImage& image, bool japanese) {
    image.TargetImage().SetSprite(japanese ? image.SpriteJapanese() : image.SpriteEnglish());
}

}  // namespace

// The controller gets its dimensions before the rows add their items. The cursor is placed once
// row 0 exists, and the save icons come last because they look up their badges by ID.
void FlowTitle::CreateColumn() {
    _AnimationController.Init(RowCount, KindCount);
    for (int index = 0; index < RowCount; ++index) CreateRow(index);
    _AnimationController.SetCursor(0, false);
    _AnimationController.SetModeFixSE(SoundResources::SE_ModeStart);
    UpdateSaveIcon();
}

void FlowTitle::CreateRow(int index) {
    const SceneTitle::Column& column = Scene().column;
    const ModeButtonParam& row = ButtonParams.at(index);
    const bool landscape = IsLandscape(CurrentDirection());

    // The template for the current orientation is called with the parent node. The badges below
    // hang from the parents inside this button, so they move along with the row.
    TitleButton& button = (landscape ? column.modeTemplateLandscape : column.modeTemplatePortrait)(column.rootMode);
    const engine::Vec2 pitch{landscape ? -Offset_PositionX : 0, -Offset_PositionY};
    button.GetNode().SetLocalPosition(pitch * static_cast<float>(index));
    // Only the mode button passes a label. The two badges leave it out.
    _AnimationController.AddItem(row._Mode, IndexOf(index, ModeKind), ButtonOf(button), GetText(row._TextLabel));
    _AnimationController.AddItem(row._Ranking, IndexOf(index, RankingKind),
                                 ButtonOf(column.rankingTemplate(button.RankingButtonParent())));
    _AnimationController.AddItem(row._Save, IndexOf(index, SaveKind),
                                 ButtonOf(column.saveTemplate(button.SaveButtonParent())));
    // The trophy starts as an empty frame. `ShowBoardBadges` replaces it once the board's lists
    // have been asked for.
    SetRankingIcon(row._Ranking, false, 0, false);
    // The manual has no leaderboard, so even a dim trophy would mislead.
    button.RankingButtonParent().SetActive(row._Mode != ID_Manual);
}

// The guide line starts blank and is filled by `GuideUpdate`. The game picture is set at once from
// the current selection, so the cursor must have been placed before.
void FlowTitle::ShowLettering() {
    const SceneTitle::Lettering& lettering = Scene().lettering;
    ShowPicture(lettering.imageLogoSeries, IsJapanese());
    GameImageUpdate();
    lettering.titleNameText.SetText(GetText(T::TitleGameTitle));
    lettering.guideText.SetText("");
    lettering.versionText.SetText(AppVersion::VersionCode);
    lettering.copylightText.SetText(GetText(T::TitleCopylight));
    SetLoginButtonText();
}

// Handles one input per call, in a fixed order: the back button, then movement and confirmation in
// the column, then the button pairs. The controller stores what it is given, and `UpdateTitle`
// acts on it.
void FlowTitle::TitleInput() {
    using Event = AnimationController::InputEvent;
    if (InputWrapper::Instance().GetDownBackButton()) return Ask(T::AppQuitMsg, Phase::ExitApplicationDialogWait);

    const int row = _AnimationController.GetCursor();
    if (const auto event = menu_pad::ReadColumn<Event>()) {
        // A pointer may have left the cursor on one of the row's badges.
        if (*event == Event::Fix) _AnimationController.SetCursor(row, false);
        return _AnimationController.SetInput(*event);
    }
    // X with L1 is the delete pair of the load window. Here it does nothing, and it is tested
    // first so that X with L1 and R1 together does not open the saves.
    if (menu_pad::PressedTogether(PadButton::X, PadButton::L1)) return;
    if (!menu_pad::PressedTogether(PadButton::X, PadButton::R1)) return;
    // `None` has to be ruled out before the badge is looked up by its ID. A badge that is not of
    // the "on" type has no save behind it, so the pair is ignored.
    const int badge = ConvertGetSaveButtonID(_AnimationController.GetSelectID());
    if (badge == None || !GetBadge<SaveButton>(badge).IsTypeOn()) return;
    // The pair is turned into a confirmed press on the save badge. From there it takes the same
    // path as a click, through `UpdateTitle` and `Choose`.
    _AnimationController.SetCursor(IndexOf(row, SaveKind), false);
    _AnimationController.SetInput(Event::Fix);
}

void FlowTitle::UpdateTitle() {
    // The flag is cleared as it is read, so one request rewrites the guide line once. Other
    // screens that overwrite the line set the flag when they are done, even though the cursor has
    // not moved.
    if (std::exchange(_GuideUpdate, false) || _AnimationController.IsChangeCursor()) GuideUpdate();
    GameImageUpdate();
    if (_AnimationController.GetInputEvent() == AnimationController::InputEvent::Fix) {
        Status()._MatchingType = 0;
        Choose(_AnimationController.GetFix());
    }
}

// Badge IDs are converted back to the ID of their row's mode, since the ranking and load screens
// work with modes. Save badges lead on for `ID_Japan` and `ID_Overseas`; an ID without a case is
// ignored.
void FlowTitle::Choose(int buttonID) {
    switch (buttonID) {
    case ID_Japan:
    case ID_Overseas:
    case ID_HighScore:
    case ID_Tarvosk:
        return StartMode(buttonID);
    case ID_Manual:
        Windows().manualCmp.Open(Manual::Mode::Normal, SaveData()._ButtonConfig, /*returnLock=*/false,
                                 /*clossLock=*/false);
        _Phase = Phase::ManualOpenWait;
        return;
    case ID_Ranking_Japan:
    case ID_Ranking_Overseas:
    case ID_Ranking_HighScore:
    case ID_Ranking_Tarvosk:
        return RequestRanking(ConvertGetModeButtonID(buttonID));
    case ID_Save_Japan:
    case ID_Save_Overseas:
        return CreateLoadFrame(ConvertGetModeButtonID(buttonID));
    default:
        return;
    }
}

void FlowTitle::GuideUpdate() {
    // The selection can be one of a row's badges, so it is first mapped to the row's mode. All
    // three buttons of a row thus share one guide text.
    const int selected = ConvertGetModeButtonID(_AnimationController.GetSelectID());
    Scene().lettering.guideText.SetText(GetText(GetGuideLabel(selected)));
}

void FlowTitle::GameImageUpdate() {
    const int mode = ConvertGetModeButtonID(_AnimationController.GetSelectID());
    // Where `IsOriginalMode` holds, the mode decides the picture: Japanese for `ID_Japan`, English
    // otherwise, whatever the player's language. For other modes the language decides.
    ShowPicture(Scene().lettering.imageGame, EmuraterDefine::IsOriginalMode(mode) ? mode == ID_Japan : IsJapanese());
}

// Must run again after a save has been deleted, because `TitleInput` relies on the badge's type to
// decide whether the saves may be opened.
void FlowTitle::UpdateSaveIcon() {
    using Look = SaveButton::DispInfo;
    for (const ModeButtonParam& row : ButtonParams) {
        GetBadge<SaveButton>(row._Save).SetDisInfo({SaveData().HasStateSave(row._Mode) ? Look::TypeOn : Look::TypeOff});
    }
}

}  // namespace QX_Application

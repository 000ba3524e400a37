/*
 * Builds a menu frame, two tabs and two scrolling pages, then steps them until the player leaves.
 * `Open` just records what was asked; `Start` builds the empty pages, and `Update` runs the states
 * from filling them to the idle one, where input is read. Tabs and frame are fed events and then
 * asked what came of them. A page change passes through a state of its own, while a wish to close
 * is left in flags for the owner.
 */
#include "ranking/ranking_full_screen_root.h"

#include <algorithm>

#include "emulator/application_specific_define.h"
#include "engine/base/log.h"
#include "framework/app_variation.h"
#include "gui/widgets/country_manager.h"
#include "input/menu_pad.h"
#include "localisation/localize_manager_base.h"

namespace QX_Application {
namespace {

void MarkOwnRow(const RankingUserObject& row, bool mySelf) {
    const auto& [otherRank, own, otherName] = row.RankFrameSprites();
    const bool bySprites = AppVariation::Instance().Copyright() == AppVariation::CopyrightType::Pellwick;
    if (!bySprites && !mySelf) return;
    if (!bySprites && row.Animator() != nullptr) return row.Animator()->SetBool("IsDataMyself", true);
    row.RankFrame().SetSprite(mySelf ? own : otherRank);
    row.NameFrame().SetSprite(mySelf ? own : otherName);
}

}  // namespace

// Mode name and lock are read when `Start` builds the frame; a call after that would leave title
// and close button as they were.
void RankingFullScreenRoot::Open(std::string modeName, bool closeLock, int gameMode) {
    _ModeName = std::move(modeName);
    _CloseLock = closeLock;
    _GameMode = gameMode;
    _State = State::kStateRequestOpen;
}

void RankingFullScreenRoot::PushTabButton(int idx) {
    _RequestPage = idx;
    engine::Log("push " + std::to_string(idx));
}

// The direction is taken once and picks the layout for as long as the view exists. The frame comes
// before the pages, because their tabs hang from its anchors.
void RankingFullScreenRoot::Start() {
    _Direction = CurrentDirection();
    CreateFrame();
    _ButtonAnimationController.Init(kTypeNum);
    for (int type = 0; type < kTypeNum; ++type) CreatePage(type);
}

void RankingFullScreenRoot::CreateFrame() {
    const std::string title = GetText(TLocalizeText::RankingGameTitle) + "\n" + _ModeName + " " +
                              GetText(TLocalizeText::CaptionOnlineRanking);
    _GUIMenuFrame.Init(GUIMenuFrame::FrameMode::Ranking, title, GetLayout().menuFrame, _Parts.root);
    _GUIMenuFrame.SetActiveButtons(true, !_CloseLock);
    _GUIMenuFrame.SetSeType(GUIMenuFrame::SeType::PadAndTouch);
    _GUIMenuFrame.SetPlaySEOpen(false);
    _GUIMenuFrame.Open();
    // Steps the frame once now; its next step comes from `CalcFrame`, which the first two calls of
    // `Update` do not reach.
    _GUIMenuFrame.Calc();
    UpdateGuide(_Select);
}

// Before turning, the offset is (0, -30) in landscape and (-30, -30) in portrait. Under the title
// the root is turned already, so rotating here would turn the offset twice.
engine::Vec2 RankingFullScreenRoot::GetPagePosition() const {
    const engine::Vec2 upright(IsLandscape(_Direction) ? 0 : -30, -30);
    return _IsTitle ? upright : engine::Rotated(upright, ScreenWrapper::GetCanvasRotation(_Direction));
}

void RankingFullScreenRoot::CreatePage(int type) {
    Page& page = _Pages[type];
    page.root = _Parts.root.AddChild("RankingPage");
    if (!_IsTitle) page.root->FillTurned(ScreenWrapper::GetCanvasRotation(_Direction));
    page.root->SetPosition(GetPagePosition());
    page.scrollRect = GetLayout().scrollView(*page.root);

    const bool top = type == kTypeTopRanking;
    const std::string& label = GetText(top ? TLocalizeText::RankingTopRanking : TLocalizeText::RankingMyRanking);
    engine::Node& anchor =
        top ? _GUIMenuFrame.GetTransformRankingListLeft() : _GUIMenuFrame.GetTransformRankingListRight();
    page.button = _Parts.tab(anchor);
    _ButtonAnimationController.AddItem(type, type, *page.button, label);
    page.button->GetNode().SetActive(false);
    page.darkButton = _Parts.darkTab(anchor).SetActive(false);
    page.darkButton->GetInChildren<engine::Text>()->SetText(label);
}

void RankingFullScreenRoot::Update() {
    _ButtonAnimationController.Calc();
    switch (_State) {
    case State::kStateRequestOpen:
        FillPages();
        _State = State::kStateRequestOpenWait;
        break;
    case State::kStateRequestPageChange:
        ShowPage(_RequestPage);
        // Going straight on to idle still leaves this frame without input; `CalcIdle` runs from
        // the next one.
        [[fallthrough]];
    case State::kStateRequestOpenWait:
        _State = State::kStateIdole;
        break;
    case State::kStateIdole:
        CalcIdle();
        break;
    case State::None:
        break;
    }
}

void RankingFullScreenRoot::FillPages() {
    for (const Page& page : _Pages) {
        // This adds the rows as well as counting them, so filling the pages twice would double
        // them.
        const bool filled = AddScrollObj(page) > 0;
        page.button->GetNode().SetActive(filled);
        page.darkButton->SetActive(!filled);
    }
    // The rows around the player come first if there are any; with both lists empty the top page
    // is shown. `ShowPage` sets `_Page`, which the cursor then follows.
    ShowPage(_Pages[kTypeNearRanking].rows.empty() ? kTypeTopRanking : kTypeNearRanking);
    _ButtonAnimationController.SetCursor(_Page, false);
}

int RankingFullScreenRoot::AddScrollObj(const Page& page) const {
    for (const RankingUserInfomation& user : page.rows) {
        const RankingUserObject& row = GetLayout().list(page.scrollRect->GetContent());
        row.RankNoText().SetText(std::to_string(user.rank));
        row.UserNameText().SetText(user.userName);
        row.ScoreText().SetText(EmuraterApplicationSpecificDefine::GetScoreText(_GameMode, user.score));
        MarkOwnRow(row, user.mySelf);
        const CountryData& country = CountryManager::singleton()->GetData(user.country);
        row.CountryText().SetText(country.AbbreviationName);
        row.CountryFlag().SetSprite(country.FlagSprite);
    }
    return static_cast<int>(page.rows.size());
}

void RankingFullScreenRoot::ShowPage(int type) {
    _Page = type;
    // The other page is hidden and not destroyed, so switching back builds nothing.
    for (int each = 0; each < kTypeNum; ++each) _Pages[each].root->SetActive(each == type);
}

void RankingFullScreenRoot::CalcIdle() {
    // Up wins if both directions are pressed in the same frame.
    if (menu_pad::Pressed(PadAxis::Up)) {
        PageScroll(true);
    } else if (menu_pad::Pressed(PadAxis::Down)) {
        PageScroll(false);
    }
    CalcTabs();
    CalcFrame();
}

void RankingFullScreenRoot::CalcTabs() {
    using Event = AnimationController::InputEvent;
    // Without rows around the player that tab is dark, so the cursor gets no left or right.
    if (!_Pages[kTypeNearRanking].rows.empty()) {
        if (menu_pad::Pressed(PadAxis::Right)) {
            _ButtonAnimationController.SetInput(Event::Right);
        } else if (menu_pad::Pressed(PadAxis::Left)) {
            _ButtonAnimationController.SetInput(Event::Left);
        }
    }
    if (menu_pad::Pressed(PadButton::Submit)) _ButtonAnimationController.SetInput(Event::Fix);

    // Moving the cursor changes the guide texts alone; the page waits for a confirmed choice.
    if (const int select = _ButtonAnimationController.GetSelectID(); select != _Select) {
        _Select = select;
        UpdateGuide(select);
    }
    // A negative value means that nothing was confirmed, and confirming the page on show is
    // ignored. On page 0 a value of 1 goes into `_RequestPage`, and the next `Update` shows that
    // page.
    if (const int fixed = _ButtonAnimationController.GetFix(); fixed >= 0 && fixed != _Page) {
        _RequestPage = fixed;
        _State = State::kStateRequestPageChange;
    }
}

void RankingFullScreenRoot::CalcFrame() {
    using Event = GUIMenuFrame::InputEvent;
    if (menu_pad::Pressed(PadButton::Cancel)) {
        _GUIMenuFrame.SetInput(Event::Return);
    } else if (menu_pad::Pressed(PadButton::Start)) {
        // Closing a locked menu would leave the player in a game that has ended.
        _GUIMenuFrame.SetInput(_CloseLock ? Event::Return : Event::Close);
    }
    // Has to run after the input is set and before the buttons are asked, so that this frame's key
    // press can count below.
    _GUIMenuFrame.Calc();
    if (!IsPushCloseButton() && !IsPushReturnButton()) return;
    _ButtonAnimationController.SetCursor(-1, false);
    // Nothing clears this again, so an owner that polls late still sees it.
    _RequestClose = true;
    _CrossButtonClose = IsPushCloseButton();
}

void RankingFullScreenRoot::PageScroll(bool up) {
    const Page& page = _Pages.at(_Page);
    // `std::ssize` is signed: 5 rows give -5 and a step of 0, where an unsigned difference would
    // wrap round to a huge count. With 25 rows, 15 are hidden and a press moves the view by 1/15,
    // about one row. Position 1 is the top, hence the plus for up.
    const auto hiddenRows = std::ssize(page.rows) - kScorllViewMax;
    const float step = hiddenRows > 0 ? 1 / static_cast<float>(hiddenRows) : 0;
    const float position = page.scrollRect->GetNormalizedPosition() + (up ? step : -step);
    page.scrollRect->SetNormalizedPosition(std::clamp(position, 0.0F, 1.0F));
}

void RankingFullScreenRoot::UpdateGuide(int select) {
    // With no tab selected, as after the cursor is taken off on closing, the last texts stay.
    if (select == -1) return;
    const bool top = select == kTypeTopRanking;
    _GUIMenuFrame.SetScrollText(GetText(top ? TLocalizeText::RankingItemExp1 : TLocalizeText::RankingItemExp2));
    _GUIMenuFrame.SetManualText(GetText(top ? TLocalizeText::RankingItemGuide1 : TLocalizeText::RankingItemGuide2));
}

}  // namespace QX_Application

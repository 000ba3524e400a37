#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/controls/scroll_view.h"
#include "framework/namespaces.h"
#include "framework/screen_wrapper.h"
#include "gui/frame/gui_menu_frame.h"
#include "gui/widgets/ranking_user_object.h"
#include "gui/widgets/tab_animation_controller.h"
#include "online/ranking_information.h"

namespace QX_Application {

/// What a score may carry besides its number.
struct RankingGameInfo {
    static constexpr std::uint8_t VERSION = 0;

    std::uint8_t InfoVersion = VERSION;
    std::int16_t Country = 0;
};

/// The full-screen view of one leaderboard: its top, and the rows around the player, on two pages. It fetches nothing
/// and steps itself.
///
/// In the frame in which the owner builds it, the owner sets both lists and calls `Open`. It then polls `IsClose` and
/// destroys the view's node.
class RankingFullScreenRoot : public engine::Component {
public:
    static constexpr int kTypeTopRanking = 0;
    static constexpr int kTypeNearRanking = 1;
    static constexpr int kTypeNum = 2;
    /// The rows that a page shows at a time.
    static constexpr int kScorllViewMax = 10;

    /// The templates of one orientation.
    struct Layout {
        engine::Template<GUIMenuFrameItem> menuFrame;
        engine::Template<engine::ScrollView> scrollView;
        engine::Template<RankingUserObject> list;
    };

    struct Parts {
        engine::Node& root;
        Layout landscape;
        Layout vertical;
        engine::Template<AnimationButton> tab;
        /// Stands for the tab of an empty page; it holds a text.
        engine::Template<engine::Node> darkTab;
    };

    explicit RankingFullScreenRoot(Parts parts) : _Parts(std::move(parts)) {}

    void SetRengeRankingInfomation(RankingRows list) { _Pages[kTypeTopRanking].rows = std::move(list); }
    void SetNearRankingInfomation(RankingRows list) { _Pages[kTypeNearRanking].rows = std::move(list); }
    /// The view lies under a root that is turned to the display direction already, as the title's is.
    void SetIsTitle() { _IsTitle = true; }
    /// With `closeLock` the view can only be left by returning.
    void Open(std::string modeName, bool closeLock, int gameMode);

    bool IsClose() const { return _RequestClose; }
    /// The player asked to close the menus behind the view as well.
    bool IsCrossButton() const { return _CrossButtonClose; }
    bool IsPushCloseButton() const { return _GUIMenuFrame.GetPressCross(); }
    bool IsPushReturnButton() const { return _GUIMenuFrame.GetPressReturn(); }
    void PushTabButton(int idx);

protected:
    void Start() override;
    void Update() override;

private:
    enum class State {
        None = 0,
        kStateIdole = 1,
        kStateRequestPageChange = 10,
        kStateRequestOpen = 100,
        kStateRequestOpenWait = 101,
    };

    struct Page {
        RankingRows rows;
        engine::Handle<engine::Node> root;
        engine::Handle<engine::ScrollView> scrollRect;
        engine::Handle<AnimationButton> button;
        engine::Handle<engine::Node> darkButton;
    };

    const Layout& GetLayout() const { return IsLandscape(_Direction) ? _Parts.landscape : _Parts.vertical; }
    engine::Vec2 GetPagePosition() const;
    void CreateFrame();
    void CreatePage(int type);
    void FillPages();
    int AddScrollObj(const Page& page) const;
    void ShowPage(int type);

    void CalcIdle();
    void CalcTabs();
    void CalcFrame();
    void PageScroll(bool up);
    void UpdateGuide(int select);

    Parts _Parts;
    DisplayDirection _Direction = DisplayDirection::LandScape;
    bool _IsTitle = false;
    bool _RequestClose = false;
    bool _CrossButtonClose = false;
    std::array<Page, kTypeNum> _Pages;
    GUIMenuFrame _GUIMenuFrame;
    RankingAnimationController _ButtonAnimationController;
    State _State = State::None;
    int _Page = kTypeTopRanking;
    int _RequestPage = kTypeTopRanking;
    int _Select = kTypeTopRanking;
    std::string _ModeName;
    bool _CloseLock = false;
    int _GameMode = 0;
};

}  // namespace QX_Application

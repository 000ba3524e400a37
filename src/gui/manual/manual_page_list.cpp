/*
 * Holds the fixed table of the manual's pages and looks a page up in it by its title. A page's
 * place in the table is its number, which the contents, the jumps and the page turning go by.
 */
#include "gui/manual/manual_page_list.h"

#include <algorithm>

#include "localisation/text_ids.h"

namespace QX_Application {
namespace {

using T = TLocalizeText;

// Fills in what the pages share: no platform difference and one explanation text. Only the
// contents passes a guide text of its own.
constexpr ManualPageTemplateInfo Page(std::string_view name, int title, int guide = T::ManualGuide2) {
    return {name, false, title, T::ManualExplanation, guide};
}

}  // namespace

// Moving a row renumbers the pages after it, and `QuickGuidePageNo` has to follow by hand. A row
// too many does not compile, but one too few leaves an entry with an empty name at the end.
constinit const std::array<ManualPageTemplateInfo, ManualPageList::PageCount> ManualPageList::PageInfos{
    Page("Page/ManualPageIndex", T::ManualTitleIndex, T::ManualGuide1),
    Page("Page/ManualPageHowToStart_Android", T::ManualHowToStartSubTitleSwitch),
    Page("Page/ManualPageControllerGuide", T::ManualControllSubTitleSwitch),
    Page("Page/ManualPageControllerGuide2", T::ManualControll2SubTitle),
    Page("Page/ManualPageHowToProceedGame", T::ManualHowToPlaySubTitle),
    Page("Page/ManualPageStatus", T::ManualMainCharacterStatusSubTitle),
    Page("Page/ManualPageHowToReadScreen", T::ManualScreenInfomationSubTitle1),
    Page("Page/ManualPageHowToReadScreen2", T::ManualScreenInfomationSubTitle2),
    Page("Page/ManualPageHowToReadScreen3", T::ManualScreenInfomationSubTitle3),
    Page("Page/ManualPageHowToReadScreen4", T::ManualScreenInfomationSubTitle4),
    Page("Page/ManualPageTuneUp", T::ManualBikeTuneUpSubTitle),
    Page("Page/ManualPageCmnAboutMode", T::ManualModeSelectSubTitle),
    Page("Page/ManualPageAboutMenu_Mobile", T::ManualMenuSubTitle),
    Page("Page/ManualPageUserSupport", T::ManualUserSupportSubTitle),
};

// Searching by title keeps the result right when rows move; as the table stands, it gives 11.
int ManualPageList::GetHiScoreTarvoskPageNo() const {
    const auto pages = GetPageList();
    const auto found = std::ranges::find(pages, T::ManualModeSelectSubTitle, &ManualPageTemplateInfo::_TitleTextLabel);
    return found != pages.end() ? static_cast<int>(found - pages.begin()) : QuickGuidePageNo;
}

}  // namespace QX_Application

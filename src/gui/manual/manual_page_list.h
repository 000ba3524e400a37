#pragma once

#include <array>

#include "framework/namespaces.h"
#include "gui/manual/manual_page_list_base.h"

namespace QX_Application {

/// The pages of this game's manual.
class ManualPageList : public ManualPageListBase {
public:
    static constexpr int QuickGuidePageNo = 2;
    static constexpr std::size_t PageCount = 14;
    static const std::array<ManualPageTemplateInfo, PageCount> PageInfos;

    std::span<const ManualPageTemplateInfo> GetPageList() const override { return PageInfos; }
    int GetQuickGuidePageNo() const override { return QuickGuidePageNo; }
    /// The page about the modes, or the quick guide when there is none.
    int GetHiScoreTarvoskPageNo() const override;
};

}  // namespace QX_Application

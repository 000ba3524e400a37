#pragma once

#include <span>
#include <string_view>

namespace QX_Framework {

/// One page of a manual. The labels are text ids.
struct ManualPageTemplateInfo {
    /// Added to a page's name, it names the portrait template.
    static constexpr std::string_view VerticalSuffix = "_Vertical";

    /// Of the packaged landscape template.
    std::string_view _Name;
    bool _PlatformDifference = false;
    int _TitleTextLabel = 0;
    int _ExplanationTextLabel = 0;
    int _GuideTextLabel = 0;
};

/// The pages that a `Manual` shows. Page 0 is the contents.
class ManualPageListBase {
public:
    virtual ~ManualPageListBase() = default;

    virtual std::span<const ManualPageTemplateInfo> GetPageList() const { return {}; }
    virtual int GetQuickGuidePageNo() const { return 0; }
    virtual int GetHiScoreTarvoskPageNo() const { return 0; }
};

}  // namespace QX_Framework

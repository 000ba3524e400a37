/*
 * Registers a builder for each manual page under its name, once per orientation. Text-only pages
 * come from one shared factory, while pages with links or special content have their own function.
 * Such a function fills a ManualSheet from the top down and then adds the page's component to the
 * sheet's root. No page is built during registration; a builder does its work when it is called
 * with a parent node.
 */
#include "scenes/manual/manual_pages.h"

#include "engine/scene/resources.h"
#include "framework/web_addresses.h"
#include "gui/manual/manual_page_list.h"
#include "gui/manual/pages/link_pages.h"
#include "scenes/manual/contents_page.h"
#include "scenes/manual/controls_page.h"
#include "scenes/manual/manual_topics.h"
#include "scenes/pieces/labels.h"

namespace QX_Application::scenes {
namespace {

using engine::Node;
using PageTemplate = std::function<ManualPageBase&(Node& parent, Shape shape)>;

// The returned function keeps the span and the figure name as views, not copies, and runs later.
// Pass only data with static storage, such as the topic arrays and string literals.
PageTemplate PlainPage(std::span<const Topic> topics, std::string_view figure = {}) {
    return [=](Node & parent, Shape shape) -> auto& {
        ManualSheet sheet(parent, shape, figure);
        sheet.AddTopics(topics);
        return sheet.GetRoot().Add<ManualPageBase>();
    };
}

ManualPageBase& GettingStartedPage(Node& parent, Shape shape) {
    ManualSheet sheet(parent, shape, "manual/title");
    sheet.AddTopics(topics::GettingStarted);
    // The link is made after the topics, so it stands below them in the column, and its trigger
    // goes to the component.
    return sheet.GetRoot().Add<ManualPageHowToStart>(sheet.AddLink(GetManualText(ManualText::AccountLink)).trigger);
}

ManualPageBase& SupportPage(Node& parent, Shape shape) {
    ManualSheet sheet(parent, shape, "logo/maker");
    // Appends a topic and its link together, so the order of calls is the order on the page.
    const auto addLink = [&](std::span<const Topic> about, ManualText caption, const std::string& address) {
        sheet.AddTopics(about);
        // A page that comes with the game has no address worth reading, so its link shows a caption.
        const bool bundled = address.starts_with(WebAddresses::Bundled);
        const ManualSheet::Link link = sheet.AddLink(bundled ? GetManualText(caption) : address);
        // The page component reads the address from a label, so the full address goes into an
        // inactive one even when the visible link shows a caption.
        engine::Text& hidden = AddLabel(sheet.GetRoot().AddChild("Address").SetActive(false), label::Note, address);
        return ManualPageUserSupport::Link{hidden, link.trigger};
    };
    // Two separate statements fix the order of the blocks. As arguments of a single call they
    // could be evaluated either way round.
    const auto maker = addLink(topics::Maker, ManualText::MakerLink, WebAddresses::Instance().maker);
    const auto support = addLink(topics::Support, ManualText::SupportLink, WebAddresses::Instance().support);
    return sheet.GetRoot().Add<ManualPageUserSupport>(maker, support);
}

}  // namespace

// Entry i is registered under the name of PageInfos[i], so both lists must change together. An
// entry left out at the end would be an empty function, which throws when called.
void RegisterManualPages() {
    // In the order of the page list.
    const std::array<PageTemplate, ManualPageList::PageCount> pages{
        ContentsPage,
        GettingStartedPage,
        ControlsPage,
        PlainPage(topics::Riding, "manual/riding"),
        PlainPage(topics::HowToPlay, "manual/checkpoint"),
        PlainPage(topics::RiderStatus),
        PlainPage(topics::Instruments, "manual/race"),
        PlainPage(topics::OnTheRoad),
        PlainPage(topics::TwoPlayers, "manual/two_players"),
        PlainPage(topics::OutOfTime, "manual/continue"),
        PlainPage(topics::TuneUp),
        PlainPage(topics::Modes, "manual/grid"),
        PlainPage(topics::OptionMenu),
        SupportPage,
    };
    for (std::size_t index = 0; index < pages.size(); ++index) {
        for (const Shape shape : {Shape::Landscape, Shape::Portrait}) {
            std::string name(ManualPageList::PageInfos[index]._Name);
            if (shape == Shape::Portrait) name += ManualPageTemplateInfo::VerticalSuffix;
            // The builder takes its own copy of the page function, because the array is gone when
            // this function returns.
            engine::RegisterResource<ManualPageBase>(
                std::move(name),
                [ page = pages[index], shape ](Node & parent) -> auto& { return page(parent, shape); });
        }
    }
}

}  // namespace QX_Application::scenes

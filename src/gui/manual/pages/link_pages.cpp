/*
 * Connects the links on two manual pages to the host, which opens their addresses.
 */
#include "gui/manual/pages/link_pages.h"

#include "engine/host/host.h"
#include "framework/web_addresses.h"

namespace QX_Framework {

void ManualPageHowToStart::InitSub(const InitParam& /*initParam*/) {
    _EventTriggerUrl.CallOnClick([] { OpenUrl(); });
}

void ManualPageHowToStart::OpenUrl() {
    engine::GetHost().OpenAddress(QX_Application::WebAddresses::Instance().accountHelp);
}

void ManualPageUserSupport::InitSub(const InitParam& /*initParam*/) {
    // The handlers keep a pointer to this page, so it must outlive their use.
    _Company.trigger.CallOnClick([this] { OpenUrlCompany(); });
    _UserSupport.trigger.CallOnClick([this] { OpenUrlUserSupport(); });
}

void ManualPageUserSupport::OpenUrlCompany() const {
    // The label is read at the click, so its text must be the plain address and nothing more.
    engine::GetHost().OpenAddress(_Company.address.GetText());
}

void ManualPageUserSupport::OpenUrlUserSupport() const {
    engine::GetHost().OpenAddress(_UserSupport.address.GetText());
}

}  // namespace QX_Framework

#pragma once

#include "gui/manual/manual_page_base.h"

namespace QX_Framework {

/// The page whose link opens the account help in the system's browser.
class ManualPageHowToStart : public ManualPageBase {
public:
    explicit ManualPageHowToStart(GUIEventTrigger& link) : _EventTriggerUrl(link) {}

    static void OpenUrl();

protected:
    void InitSub(const InitParam& initParam) override;

private:
    GUIEventTrigger& _EventTriggerUrl;
};

/// The page with links to the maker's site and the support page. Each opens the address in its label.
class ManualPageUserSupport : public ManualPageBase {
public:
    struct Link {
        engine::Text& address;
        GUIEventTrigger& trigger;
    };

    ManualPageUserSupport(Link company, Link userSupport) : _Company(company), _UserSupport(userSupport) {}

    void OpenUrlCompany() const;
    void OpenUrlUserSupport() const;

protected:
    void InitSub(const InitParam& initParam) override;

private:
    Link _Company;
    Link _UserSupport;
};

}  // namespace QX_Framework

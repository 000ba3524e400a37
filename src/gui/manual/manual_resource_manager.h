#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/scene/resources.h"
#include "gui/manual/manual_page_base.h"

namespace QX_Framework {

/// Loads page templates by name, in the order asked for, and keeps them until they are released.
class ManualResourceManager : public engine::Component {
public:
    using Asset = engine::Template<ManualPageBase>;

    void Init() {}
    void Term() { Release(); }
    void Release();
    void Calc();

    /// Does nothing for a page that is loaded already.
    void LoadAsync(const std::string& name);
    bool IsLoading() const { return !_RequestList.empty(); }
    /// A `FatalError` unless the page has been loaded.
    const Asset& GetResource(const std::string& name) const;

private:
    struct Request {
        std::string _Name;
        engine::ResourceRequest<ManualPageBase> _Request;
    };

    std::deque<Request> _RequestList;
    std::map<std::string, Asset> _ResourcePool;
};

}  // namespace QX_Framework

#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "flow/flow_defined.h"

namespace QX_Framework {

/// The application's entry object, as scenes see it.
class EntryObject : public engine::Component {
public:
    virtual void Initialize(FlowID startFlowID) = 0;
    /// A scene has started; `sceneEntry` carries its `SceneEntry`.
    virtual void SetScene(engine::Node& sceneEntry) = 0;
    virtual engine::Camera& CanvasCamera() const = 0;
};

/// Builds the one entry object, which outlives the scenes, from a packaged `Template<EntryObject>`.
class ApplicationEntryCreater {
public:
    /// The build variation's own template is preferred to the general one.
    static constexpr std::string_view VariationTemplateName = "Template/KorvApplicationEntry";
    static constexpr std::string_view TemplateName = "Template/ApplicationEntry";

    static ApplicationEntryCreater& Instance();

    /// Builds and starts the entry object, unless it exists.
    EntryObject& Initialize(FlowID startFlowID);
    engine::Handle<EntryObject> GetApplicationEntry() const { return _ApplicationEntry; }

private:
    engine::Handle<EntryObject> _ApplicationEntry;
};

}  // namespace QX_Framework

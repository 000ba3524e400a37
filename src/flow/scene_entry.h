#pragma once

#include "engine/scene/node.h"
#include "flow/flow_defined.h"

namespace QX_Framework {

/// Every scene carries one, or a class derived from it that holds what the scene's flow needs. It has the application
/// started if this is the first scene, and reports the scene to it.
class SceneEntry : public engine::Component {
public:
    /// `flowID` is the flow to start with when this scene is the first.
    explicit SceneEntry(FlowID flowID) : _FlowID(flowID) {}

protected:
    void Awake() final;
    void Start() final;

private:
    FlowID _FlowID;
};

}  // namespace QX_Framework

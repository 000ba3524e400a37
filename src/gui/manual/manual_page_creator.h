#pragma once

#include "framework/namespaces.h"
#include "gui/manual/manual.h"

namespace QX_Application {

/// Drives the scene in which a developer previews the manual: the key C opens it. It needs the framework running, and
/// takes the text manager with it when it ends.
class ManualPageCreater : public engine::Component {
public:
    /// `forEditorObjRoot` is hidden when the manual opens.
    ManualPageCreater(bool vertical, engine::Template<Manual> manualTemplate, engine::Node& forEditorObjRoot)
        : _Vertical(vertical), _ManualTemplate(std::move(manualTemplate)), _ForEditorObjRoot(forEditorObjRoot) {}

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetDirection() const;

    bool _Vertical;
    engine::Template<Manual> _ManualTemplate;
    engine::Handle<engine::Node> _ForEditorObjRoot;
    engine::Handle<Manual> _ManualCmp;
};

}  // namespace QX_Application

#pragma once

#include <tuple>

#include "engine/base/run_local.h"
#include "engine/scene/node.h"
#include "framework/screen_wrapper.h"

namespace QX_Framework {

class DialogItem;
struct GuiWaitingItem;

/// What every scene may show. The entry object fills it in at start-up.
class CommonResources {
public:
    enum class TemplateID { Dialog, WaitingIcon, Num };

    /// A template in its two shapes.
    template <class T>
    struct ResourcesInfo {
        engine::Template<T> _Landscape;
        engine::Template<T> _Vertical;

        const engine::Template<T>& For(DisplayDirection direction) const {
            return IsLandscape(direction) ? _Landscape : _Vertical;
        }
    };

    /// In the order of `TemplateID`.
    using Templates = std::tuple<ResourcesInfo<DialogItem>, ResourcesInfo<GuiWaitingItem>>;

    static CommonResources& Instance() { return engine::RunLocal<CommonResources>(); }

    void Init(Templates templates, engine::Node& dialogCanvas) {
        _Templates = std::move(templates);
        _DialogCanvas = dialogCanvas;
    }

    template <TemplateID Id>
    const auto& GetTemplate(DisplayDirection direction = CurrentDirection()) const {
        return std::get<static_cast<std::size_t>(Id)>(_Templates).For(direction);
    }

    /// The dialog template for the current display direction.
    const engine::Template<DialogItem>& GetDialogTemplate() const { return GetTemplate<TemplateID::Dialog>(); }
    /// Above every menu, and kept over scene loads.
    engine::Node& GetDialogCanvas() const { return *_DialogCanvas; }

private:
    Templates _Templates;
    engine::Handle<engine::Node> _DialogCanvas;
};

}  // namespace QX_Framework

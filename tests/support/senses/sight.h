#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/text.h"

/// What is on the screen now.
namespace test {

struct Shown {
    engine::Graphic* graphic;
    engine::Surroundings around;

    engine::Text* AsText() const { return dynamic_cast<engine::Text*>(graphic); }
    float Opacity() const { return around.opacity * graphic->GetColor().a * graphic->GetTint().a; }
    /// The pixels of a text's own extent, or of any other graphic's rectangle, before clipping.
    engine::Rect Bounds() const;
    /// Neither clear, empty nor scaled to nothing, though it may be scrolled out of view.
    bool HasLook() const;
    bool IsVisible() const { return HasLook() && !Bounds().Intersection(around.clip).IsEmpty(); }
};

/// Every live graphic, from back to front.
std::vector<Shown> AllGraphics();
std::vector<std::string> VisibleTexts();
/// In tree order.
std::vector<engine::Node*> ActiveNodes();
/// The active nodes of that name.
std::vector<engine::Node*> FindNodes(std::string_view name);

/// The first component of that type on an active node; null when there is none.
template <class T>
T* FindComponent() {
    for (const engine::Node* node : ActiveNodes()) {
        if (T* found = node->Get<T>()) return found;
    }
    return nullptr;
}

}  // namespace test

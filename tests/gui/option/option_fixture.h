#pragma once

#include <algorithm>
#include <optional>

#include "support/senses/sight.h"
#include "support/stages/menu_test.h"
#include "support/stages/option_page.h"

namespace test {

/// An option menu in the frame, with a player in front of it.
class OptionFixture : public MenuTest {
protected:
    using Menu = QX_Framework::GUIOptionMenu;
    using Input = Menu::InputEvent;

    explicit OptionFixture(QX_Framework::DisplayDirection direction = QX_Framework::DisplayDirection::LandScape)
        : page(app, direction) {}

    /// The active node of that name in a row.
    static engine::Node& Part(std::size_t row, std::string_view name) {
        const engine::Node& within = *FindNodes("OptionRow").at(row);
        for (engine::Node* node : FindNodes(name)) {
            if (node->IsWithin(within)) return *node;
        }
        throw std::runtime_error("The row shows no " + std::string(name));
    }

    /// The point that far along the track of a row's slider.
    static engine::Vec2 OnTrack(std::size_t row, float share) {
        const engine::Node& track = Part(row, "Track");
        return track.LocalToWorld({track.GetRect().min.x + track.GetSize().x * share, 0});
    }

    static bool IsMarked(std::string_view text) {
        return std::ranges::any_of(AllGraphics(), [&](const Shown& shown) {
            return shown.AsText() != nullptr && shown.AsText()->GetText() == text &&
                   shown.graphic->GetColor() == engine::Color::Hex(0x6CFF00);
        });
    }

    /// The rows whose plate looks selected.
    static std::vector<int> LitRows() {
        std::vector<int> lit;
        for (const engine::Node* row : FindNodes("OptionRow")) {
            if (row->Find("Edge")->Get<engine::Image>()->GetColor().a > 0) {
                lit.push_back(row->Get<QX_Framework::AnimationButton>()->GetID());
            }
        }
        return lit;
    }

    OptionPage page;
};

}  // namespace test

#include <set>

#include <gtest/gtest.h>
#include <malloc.h>

#include "engine/render/texture.h"
#include "support/host/recording_core.h"
#include "support/players/menu_gamer.h"
#include "support/players/title_visitor.h"

// The address sanitizer keeps a heap of its own. Without it, this is null.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();  // NOLINT(bugprone-reserved-identifier)

namespace {

using namespace QX_Application;
using test::Mode;
using ID = PauseMenuID;

std::size_t HeapInUse() {
    if (__sanitizer_get_current_allocated_bytes != nullptr) return __sanitizer_get_current_allocated_bytes();
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

/// Remembers every texture that it has been shown.
class TextureCensus : public engine::Renderer {
public:
    void Draw(const engine::DrawList& list) override {
        for (const engine::Quad& quad : list.quads) {
            if (quad.texture != nullptr) _Seen.insert(quad.texture->weak_from_this());
        }
    }

    std::size_t CountLiving() {
        std::erase_if(_Seen, [](const auto& texture) { return texture.expired(); });
        return _Seen.size();
    }

private:
    std::set<std::weak_ptr<const engine::Texture>, std::owner_less<>> _Seen;
};

class RoundTrips : public ::testing::TestWithParam<int> {
protected:
    static constexpr std::array Modes{Mode::Original, Mode::HiScore, Mode::Overseas, Mode::Tarvosk};

    struct Level {
        std::size_t heap;
        std::size_t nodes;
        std::size_t textures;
    };

    /// With GL, so that the renderer's copies are on the heap too.
    void Look() {
        app.Engine().Draw(textures);
        app.TakePicture();
    }

    void Travel(Mode mode) {
        visitor.OpenGuide(mode);
        Look();
        visitor.LeaveGuide();
        Look();
        player.OpenMenu();
        if (EmuraterDefine::IsOriginalMode(static_cast<int>(mode))) {
            player.Choose({ID::OptionMenuLoad});
            Look();
            player.Return();
        }
        player.Choose({ID::OptionMenuToTitle});
        player.Answer(TLocalizeText::DialogMesTitleReutrn, true);
        app.WaitForFlow(FlowID::Title);
        app.Wait(1);
        Look();
    }

    Level After(int trips) {
        for (int trip = 0; trip < trips; ++trip) Travel(Modes.at(trip % Modes.size()));
        // First, because the census holds memory for each texture that has ended since the last count.
        const std::size_t living = textures.CountLiving();
        return {HeapInUse(), app.Engine().GetTree().CountNodes(), living};
    }

    test::App app{{.window = {640, 360}, .start = false}};
    test::TitleVisitor visitor{app};
    test::MenuGamer player{app};
    TextureCensus textures;
};

TEST_P(RoundTrips, LeaveMemoryNodesAndTexturesLevel) {
    // Less than one thumbnail, for all the trips together.
    constexpr std::size_t slack = 256 * 1024;
    visitor.HoldRank(0, 3);
    visitor.Arrive({{Mode::Original, 0}, {Mode::Overseas, 2}});
    // The first trips fill the caches of fonts, shaders and slots.
    const Level before = After(2 * Modes.size());
    const Level after = After(GetParam());

    EXPECT_LE(after.heap, before.heap + slack);
    EXPECT_EQ(after.nodes, before.nodes);
    EXPECT_EQ(after.textures, before.textures);
    std::cout << "Heap " << before.heap << " to " << after.heap << " bytes, " << after.nodes << " nodes, "
              << after.textures << " textures\n";
}

INSTANTIATE_TEST_SUITE_P(Short, RoundTrips, ::testing::Values(8));
// Run with --gtest_also_run_disabled_tests.
INSTANTIATE_TEST_SUITE_P(DISABLED_Long, RoundTrips, ::testing::Values(200));

}  // namespace

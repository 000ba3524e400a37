/*
 * Turns each tour into a layout test by running it in every outing and searching every screen it
 * shows for layout faults. The parameter holds an index into the list of tours, not the tour
 * itself.
 */
#include <gmock/gmock.h>

#include "support/senses/layout_check.h"
#include "support/tour.h"

namespace test {
namespace {

using Trip = std::tuple<std::size_t, Outing>;

class Layout : public testing::TestWithParam<Trip> {};

TEST_P(Layout, HoldsOnEveryScreen) {
    const Outing& outing = std::get<Outing>(GetParam());
    const float degrees = QX_Framework::ScreenWrapper::GetCanvasRotation(outing.direction);
    Tour::All()[std::get<0>(GetParam())].Make(outing, [&](App& /*app*/, const std::string& screen) {
        EXPECT_THAT(FindLayoutFaults(degrees), testing::IsEmpty()) << screen;
    });
}

std::string NameOf(const testing::TestParamInfo<Trip>& trip) {
    std::string name = Tour::All()[std::get<0>(trip.param)].Name() + "_" + std::get<Outing>(trip.param).Name();
    // GoogleTest accepts only letters, digits and underscores in these names, so "pause-slots" has
    // to become "pause_slots".
    std::ranges::replace(name, '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Tours, Layout,
                         testing::Combine(testing::Range<std::size_t>(0, Tour::All().size()),
                                          testing::ValuesIn(AllOutings())),
                         NameOf);

}  // namespace
}  // namespace test

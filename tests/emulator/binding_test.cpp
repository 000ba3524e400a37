/*
 * Checks how the core's library is bound, including the errors for a missing library or function,
 * and the conversion between packed decimal and plain numbers.
 */
#include <gmock/gmock.h>

#include "emulator/emulator_processor.h"
#include "emulator/morvane_emulator.h"
#include "engine/base/fatal_error.h"
#include "support/app.h"
#include "support/host/recording_core.h"

namespace {

using namespace QX_Application;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

TEST(CoreBinding, NamesWhatIsMissing) {
    test::RecordingCore core;
    test::App app(test::Bare());

    // With no library to open, the error has to name the file. The recording core installed next
    // does load, so the second error can name the one function it lacks.
    app.Host().loadLibrary = [](const std::string&) { return nullptr; };
    EXPECT_THAT(MorvaneEmurater::Load, ThrowsMessage<engine::FatalError>(HasSubstr("lib_morvane.so")));

    core.InstallIn(app.Host());
    core.missing = "MORVANE_GetHiScore";
    EXPECT_THAT(MorvaneEmurater::Load, ThrowsMessage<engine::FatalError>(HasSubstr("MORVANE_GetHiScore")));
}

TEST(CoreBinding, FindsTheCoreBesideTheProgram) {
    const test::App app(test::Bare());
    // No recording core is installed here, so the call goes to the library that the application
    // finds.
    EXPECT_GT(MorvaneEmurater::MORVANE_GetStateSize(), 0);
}

TEST(PackedBcd, ConvertsBothWays) {
    const std::pair<std::uint32_t, std::uint32_t> pairs[] = {
        {0, 0}, {0x9, 9}, {0x99, 99}, {0x1234, 1234}, {0x10000000, 10'000'000}, {0x99999999, 99'999'999}};
    for (const auto& [bcd, decimal] : pairs) {
        EXPECT_EQ(EmuraterProcesser::ConvertBCDToDecimalFormat(bcd), decimal);
        EXPECT_EQ(EmuraterProcesser::ConvertDecimalToBCDFormat(decimal), bcd);
    }
    // Inputs outside the format: the digit 0xA counts as 10, and a number of more than eight
    // digits is capped at all nines.
    EXPECT_EQ(EmuraterProcesser::ConvertBCDToDecimalFormat(0xA), 10U);
    EXPECT_EQ(EmuraterProcesser::ConvertDecimalToBCDFormat(100'000'000), 0x99999999U);
}

}  // namespace

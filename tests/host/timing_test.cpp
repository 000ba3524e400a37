#include <cmath>
#include <numbers>

#include <gmock/gmock.h>

#include "host/desktop/drift_buffer.h"
#include "host/desktop/frame_pacer.h"

namespace host {
namespace {

using namespace std::chrono_literals;

TEST(FramePacer, HoldsTheRateThroughSlowFramesButDoesNotRaceAfterAStop) {
    FramePacer pacer;
    const auto start = pacer.NextDeadline(FramePacer::Clock::time_point(1h));
    auto now = start;
    for (int frame = 0; frame < 600; ++frame) {
        now += frame % 50 == 0 ? 40ms : 5ms;
        now = std::max(now, pacer.NextDeadline(now));
    }
    EXPECT_LT(abs(now - start - 10s), 1ms);

    now += 2s;
    EXPECT_EQ(pacer.NextDeadline(now), now);
    EXPECT_GT(pacer.NextDeadline(now), now + 16ms);
}

/// A game and a sound device, each on its own clock. The game's sound is a point that turns once a second, so the angle
/// that is heard tells when it was made.
class SoundPath {
public:
    struct Heard {
        /// Samples that do not follow on from the one before: silent, repeated or after a gap.
        int breaks = 0;
        double longestDelay = 0;
    };

    /// `deviceSpeed` is 1 for a true clock. A side with a speed of 0 stands still.
    Heard Run(double seconds, double deviceSpeed, double gameSpeed = 1) {
        Heard heard;
        for (int millisecond = 0; millisecond < seconds * 1000; ++millisecond) {
            _GameOwes += gameSpeed * Rate / 1000;
            _DeviceOwes += deviceSpeed * Rate / 1000;
            // Now and then a frame is 25 ms late.
            while (_GameOwes >= GameFrames && millisecond % 700 < 675) Make();
            if (_DeviceOwes >= DeviceFrames) Listen(heard);
        }
        return heard;
    }

private:
    static constexpr double Rate = 48'000;
    static constexpr double Turn = 2 * std::numbers::pi;
    static constexpr int GameFrames = 800;
    static constexpr int DeviceFrames = 512;

    void Make() {
        _GameOwes -= GameFrames;
        std::vector<float> samples;
        for (int frame = 0; frame < GameFrames; ++frame, _Made += Turn / Rate) {
            samples.insert(samples.end(), {static_cast<float>(std::cos(_Made)), static_cast<float>(std::sin(_Made))});
        }
        _Buffer.Write(samples);
    }

    void Listen(Heard& heard) {
        _DeviceOwes -= DeviceFrames;
        std::vector<float> samples(2UL * DeviceFrames);
        _Buffer.Read(samples);
        for (std::size_t index = 0; index < samples.size(); index += 2) {
            const double angle = std::atan2(samples[index + 1], samples[index]);
            const double step = std::remainder(angle - std::exchange(_LastHeard, angle), Turn) / Turn * Rate;
            if (std::abs(step - 1) > 0.02) ++heard.breaks;
        }
        heard.longestDelay = std::max(heard.longestDelay, std::abs(std::remainder(_Made - _LastHeard, Turn)) / Turn);
    }

    DriftBuffer _Buffer;
    double _GameOwes = 0;
    double _DeviceOwes = 0;
    double _Made = 0;
    double _LastHeard = 0;
};

TEST(DriftBuffer, NeitherDropsNorRepeatsForADeviceThatRunsFastOrSlow) {
    // Left alone, either would be out by more than the buffer holds.
    for (const double deviceSpeed : {0.998, 1.002}) {
        SoundPath path;
        path.Run(0.5, deviceSpeed);
        const auto heard = path.Run(60, deviceSpeed);
        EXPECT_EQ(heard.breaks, 0) << deviceSpeed;
        EXPECT_LT(heard.longestDelay, 0.09) << deviceSpeed;
    }
}

TEST(DriftBuffer, IsInStepWithinASecondAfterEitherSideHasStoodStill) {
    for (const bool gameStops : {true, false}) {
        SoundPath path;
        path.Run(1, 1);
        path.Run(2.05, gameStops ? 1 : 0, gameStops ? 0 : 1);
        path.Run(0.9, 1);
        const auto heard = path.Run(3, 1);
        EXPECT_EQ(heard.breaks, 0) << gameStops;
        EXPECT_LT(heard.longestDelay, 0.09) << gameStops;
    }
}

}  // namespace
}  // namespace host

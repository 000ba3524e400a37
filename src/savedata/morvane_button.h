#pragma once

#include <array>
#include <cstdint>

#include "framework/namespaces.h"
#include "morvane.h"

namespace QX_Application {

/// What a pad button can be set to send to the board.
struct MorvaneButton {
    /// Each combination is followed by its auto-rapid twin. The values are stored.
    enum ID : std::int32_t {
        // clang-format off
        A, AAuto, B, BAuto, C, CAuto, D, DAuto,
        AB, ABAuto, AC, ACAuto, AD, ADAuto, BC, BCAuto, BD, BDAuto, CD, CDAuto,
        ABC, ABCAuto, ABD, ABDAuto, ACD, ACDAuto, BCD, BCDAuto, ABCD, ABCDAuto,
        Start, StartAuto, Credit, CreditAuto,
        OFF, Num,
        // clang-format on
    };

    /// The bits of the core's input word, by player and then by id.
    static constexpr auto IDs = [] {
        constexpr std::uint32_t a = MORVANE_P1_BUTTONA;
        constexpr std::uint32_t b = MORVANE_P1_BUTTONB;
        constexpr std::uint32_t c = MORVANE_P1_BUTTONC;
        constexpr std::uint32_t d = MORVANE_P1_BUTTOND;
        constexpr std::array<std::uint32_t, OFF / 2> combinations{
            // clang-format off
            a, b, c, d,
            a | b, a | c, a | d, b | c, b | d, c | d,
            a | b | c, a | b | d, a | c | d, b | c | d, a | b | c | d,
            MORVANE_P1_START, MORVANE_P1_COIN,
            // clang-format on
        };
        std::array<std::array<std::uint32_t, Num>, 2> bits{};
        for (int id = A; id < OFF; ++id) {
            bits[0][id] = combinations[id / 2];
            bits[1][id] = bits[0][id] << MORVANE_P1TOP2_SHIFTBIT;
        }
        return bits;
    }();
};

}  // namespace QX_Application

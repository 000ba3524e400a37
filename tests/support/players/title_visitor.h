#pragma once

#include <optional>
#include <vector>

#include "engine/base/color.h"
#include "localisation/localize_manager_base.h"
#include "support/players/gamer.h"

namespace test {

/// A player who knows the title screen.
class TitleVisitor : public Gamer {
public:
    struct Slot {
        Mode mode;
        int index;
    };

    /// What a ranking badge shows.
    struct Trophy {
        engine::Color color;
        bool alert = false;

        bool operator==(const Trophy&) const = default;
    };

    using Gamer::Gamer;

    /// Fills a leaderboard so that the player has that rank on it.
    void HoldRank(std::uint32_t board, int rank);
    /// Starts the application at the title, with placeholder saves in those slots, and lets the badges arrive.
    void Arrive(std::vector<Slot> saves = {});

    /// Taps the mode's row and waits until its guide takes input.
    void OpenGuide(Mode mode);
    /// Taps the guide away and waits for the game.
    void LeaveGuide();

    bool SeesSaveBadge(Mode mode) const;
    std::optional<Trophy> TrophyOf(Mode mode) const;
    bool SeesNewsBadge() const;
    void TapSaveBadge(Mode mode);
    void TapRankingBadge(Mode mode);
    /// The column answers, and nothing lies over it.
    bool IsAtRest();
};

/// Starts the application as a build does whose first scene is the registration.
void StartAtRegistration(App& app);

}  // namespace test

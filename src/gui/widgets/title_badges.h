#pragma once

#include <array>

#include "engine/ui/image.h"

namespace QX_Framework {

/// A mode button of the title, with the places of its two badges.
class TitleButton : public engine::Component {
public:
    TitleButton(engine::Node& rankingButtonParent, engine::Node& saveButtonParent)
        : _RankingButtonParent(rankingButtonParent), _SaveButtonParent(saveButtonParent) {}

    engine::Node& RankingButtonParent() const { return *_RankingButtonParent; }
    engine::Node& SaveButtonParent() const { return *_SaveButtonParent; }

private:
    engine::Handle<engine::Node> _RankingButtonParent;
    engine::Handle<engine::Node> _SaveButtonParent;
};

// A badge redraws in its next update. It sits on a node above the one that it hides, or it could never show again.

/// The badge that leads to a mode's leaderboard, with a trophy for the player's rank.
class RankingButton : public engine::Component {
public:
    struct DispInfo {
        static constexpr int TypeNone = 0;
        static constexpr int TypeFrame = 1;
        static constexpr int TypeTrophy = 2;
        static constexpr int TypeTrophyExclamation = 3;

        static constexpr int TrophyGold = 0;
        static constexpr int TrophySilver = 1;
        static constexpr int TrophyCopper = 2;
        static constexpr int TrophyIron = 3;

        int _Type = TypeNone;
        int _TrophyColor = TrophyGold;
    };

    struct Parts {
        engine::Node& badge;
        engine::Node& frameObject;
        engine::Image& trophyObject;
        engine::Node& exclamationObject;
        /// The tints of the trophy, by `DispInfo::_TrophyColor`.
        std::array<engine::Color, 4> trophyColors;
    };

    explicit RankingButton(const Parts& parts) : _Parts(parts) {}

    void SetDisInfo(const DispInfo& info);
    bool IsDispTropy() const;

protected:
    void Update() override;

private:
    Parts _Parts;
    DispInfo _DispInfo;
    bool _UpdateDisp = false;
};

/// The badge that leads to a mode's state saves.
class SaveButton : public engine::Component {
public:
    struct DispInfo {
        static constexpr int TypeOff = 0;
        static constexpr int TypeOn = 1;

        int _Type = TypeOff;
    };

    explicit SaveButton(engine::Node& badge) : _Badge(badge) {}

    void SetDisInfo(const DispInfo& info);
    bool IsTypeOn() const { return _DispInfo._Type == DispInfo::TypeOn; }

protected:
    void Update() override;

private:
    engine::Handle<engine::Node> _Badge;
    DispInfo _DispInfo;
    bool _UpdateDisp = false;
};

}  // namespace QX_Framework

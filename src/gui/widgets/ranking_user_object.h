#pragma once

#include <array>

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace QX_Framework {

/// One row of a leaderboard, which its view fills in.
class RankingUserObject : public engine::Component {
public:
    /// The rank frame of other players' rows, both frames of the player's own, the name frame of the others'.
    using FrameSprites = std::array<engine::Sprite, 3>;

    struct Parts {
        engine::Text& rankNoText;
        engine::Text& countryText;
        engine::Image& countryFlag;
        engine::Text& userNameText;
        engine::Text& scoreText;
        engine::Image& rankFream;
        engine::Image& nameFream;
        FrameSprites rankFreamSprites;
        /// Optional; its boolean "IsDataMyself" marks the player's own row.
        engine::Animator* animator = nullptr;
    };

    explicit RankingUserObject(Parts parts) : _Parts(std::move(parts)) {}

    engine::Text& RankNoText() const { return _Parts.rankNoText; }
    engine::Text& CountryText() const { return _Parts.countryText; }
    engine::Image& CountryFlag() const { return _Parts.countryFlag; }
    engine::Text& UserNameText() const { return _Parts.userNameText; }
    engine::Text& ScoreText() const { return _Parts.scoreText; }
    engine::Image& RankFrame() const { return _Parts.rankFream; }
    engine::Image& NameFrame() const { return _Parts.nameFream; }
    const FrameSprites& RankFrameSprites() const { return _Parts.rankFreamSprites; }
    engine::Animator* Animator() const { return _Parts.animator; }

private:
    Parts _Parts;
};

}  // namespace QX_Framework

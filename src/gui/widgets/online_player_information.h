/*
 * Declares the cards for the two players of an online match, and a separate name plate with a
 * flag. GUIOnlinePlayerInfomation is the entry point: it makes an OnlinePlayerInfoRoot from a
 * template and goes through it to one OnlinePlayerInfoItem per player. Each item writes to the
 * texts and picture it was given and remembers its score.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace QX_Framework {

// Declared early because the class below names it in Init and in a handle, while its full
// definition needs OnlinePlayerInfoItem, which in turn uses the nested PlayerInfo.
class OnlinePlayerInfoRoot;

/// The two players' cards over a network battle.
class GUIOnlinePlayerInfomation {
public:
    struct PlayerInfo {
        // An index into the country table, where the default 0 is the row for no country.
        int CountryID = 0;
        std::string Name;
        int Score = 0;
    };

    void Init(const PlayerInfo& player1Info, const PlayerInfo& player2Info,
              const engine::Template<OnlinePlayerInfoRoot>& onlineInfoTemplate, engine::Node& rootObject);
    void Term();
    void SetActive(bool active);
    void SetDisplayScore(bool active);
    bool IsDisplayScore() const { return _DisplayScore; }
    void UpdateScore(bool isPlayer1, int score);

private:
    engine::Handle<engine::Node> _RootObject;
    // Empty until Init, which is why the score methods test it first.
    engine::Handle<OnlinePlayerInfoRoot> _OnlineInfo;
    // Starts as true, so a first SetDisplayScore(true) counts as no change and returns at once.
    bool _DisplayScore = true;
};

/// One player's card.
class OnlinePlayerInfoItem : public engine::Component {
public:
    // These are references, so the widgets must exist before the card is made and must outlive it.
    struct Parts {
        engine::Text& textCountry;
        engine::Image& imageCountry;
        engine::Text& textName;
        engine::Text& textScore;
    };

    explicit OnlinePlayerInfoItem(const Parts& parts) : _Parts(parts) {}

    void SetInfomation(const GUIOnlinePlayerInfomation::PlayerInfo& info);
    void SetScore(int score);

    engine::Text& TextCountry() const { return _Parts.textCountry; }
    engine::Image& ImageCountry() const { return _Parts.imageCountry; }
    engine::Text& TextName() const { return _Parts.textName; }
    engine::Text& TextScore() const { return _Parts.textScore; }
    int Score() const { return _Score; }

private:
    Parts _Parts;
    // The number last written by SetScore, kept so that UpdateScore can compare without reading
    // the text back.
    int _Score = 0;
};

class OnlinePlayerInfoRoot : public engine::Component {
public:
    OnlinePlayerInfoRoot(OnlinePlayerInfoItem& player1, OnlinePlayerInfoItem& player2)
        : Player1(player1), Player2(player2) {}

    engine::Handle<OnlinePlayerInfoItem> Player1;
    engine::Handle<OnlinePlayerInfoItem> Player2;
};

/// A name plate with a flag.
class UserNameFrame : public engine::Component {
public:
    UserNameFrame(engine::Image& countryFlagImage, engine::Text& userNameText)
        : _CountryFlagImage(countryFlagImage), _UserNameText(userNameText) {}

    void SetInfo(int countryIndex, std::string_view userName);

private:
    engine::Handle<engine::Image> _CountryFlagImage;
    engine::Handle<engine::Text> _UserNameText;
};

}  // namespace QX_Framework

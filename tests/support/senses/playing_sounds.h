#pragma once

#include <string>
#include <vector>

#include "app/application_entry.h"
#include "engine/audio/audio_player.h"

namespace test {

/// The players of the menu sounds and the music that are playing now.
inline std::vector<engine::AudioPlayer*> BusyPlayers() {
    std::vector<engine::AudioPlayer*> players;
    for (const auto& component : QX_Application::ApplicationEntry::Instance()->GetNode().GetComponents()) {
        auto* player = dynamic_cast<engine::AudioPlayer*>(component.get());
        if (player != nullptr && player->IsPlaying()) players.push_back(player);
    }
    return players;
}

/// The names of what they play, such as "select".
inline std::vector<std::string> PlayingSounds() {
    std::vector<std::string> names;
    for (const engine::AudioPlayer* player : BusyPlayers()) names.push_back(player->GetClip()->GetName());
    return names;
}

}  // namespace test

#pragma once

#include <string>
#include <vector>

#include "app/application_entry.h"
#include "engine/audio/audio_player.h"

namespace test {

/// The names of the menu sounds and the music that are playing now, such as "select".
inline std::vector<std::string> PlayingSounds() {
    std::vector<std::string> names;
    for (const auto& component : QX_Application::ApplicationEntry::Instance()->GetNode().GetComponents()) {
        const auto* player = dynamic_cast<const engine::AudioPlayer*>(component.get());
        if (player != nullptr && player->IsPlaying()) names.push_back(player->GetClip()->GetName());
    }
    return names;
}

}  // namespace test

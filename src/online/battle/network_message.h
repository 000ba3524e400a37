#pragma once

#include <string>
#include <utility>

#include "engine/ui/text.h"

namespace QX_Framework::Network {

/// For a transport to show while it searches: a message whose dots count up, and a line on the state of the network.
class NetworkMessage : public engine::Component {
public:
    NetworkMessage(engine::Text& message, engine::Text& message2) : _Message(message), _Message2(message2) {}

    float ChangeDotTimer = 1;  // seconds for each dot

    void Open();
    void Close() { GetNode().SetActive(false); }
    void SetMatchingMessage(std::string prefixMessage) { _PrefixMessage = std::move(prefixMessage); }
    void SetNetStateMessage(std::string netStateMessage) { _NetStateMessage = std::move(netStateMessage); }

protected:
    void Update() override;

private:
    engine::Text& _Message;
    engine::Text& _Message2;
    std::string _PrefixMessage;
    std::string _NetStateMessage;
    int _DotCounter = 0;
    float _Timer = 0;
};

/// The place in a scene for a platform's control of streaming. The desktop has none.
class PS4StramingManager : public engine::Component {};

}  // namespace QX_Framework::Network

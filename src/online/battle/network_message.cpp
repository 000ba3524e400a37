/*
 * Steps the dots through one, two, three and none on a timer.
 */
#include "online/battle/network_message.h"

#include "engine/base/time.h"

namespace QX_Framework::Network {

void NetworkMessage::Open() {
    GetNode().SetActive(true);
    _DotCounter = 0;
    _Timer = 0;
}

void NetworkMessage::Update() {
    _Timer -= engine::DeltaTime();
    if (_Timer <= 0) {
        _DotCounter = (_DotCounter + 1) % 4;
        _Message.SetText(_PrefixMessage + std::string(_DotCounter, '.'));
        // Adding, not assigning, carries the overshoot over, so the pace stays even.
        _Timer += ChangeDotTimer;
    }
    _Message2.SetText(_NetStateMessage);
}

}  // namespace QX_Framework::Network

#pragma once

#include <string>

#include "gui/dialog/dialog_manager.h"
#include "localisation/text_ids.h"

// The dialogs that most screens need, in the common template for the current display direction. Each is to be handed to
// `DialogManager::OpenFromItem`.

namespace QX_Framework {

/// Two buttons. Cancel gives no answer.
DialogManager::Item MakeChoice(std::string message, engine::Node& parent, DialogButtonInfo left,
                               DialogButtonInfo right);
/// YES and NO. Cancel answers no.
DialogManager::Item MakeQuestion(std::string message, engine::Node& parent, int yesID, int noID);
/// One button, which Cancel presses too.
DialogManager::Item MakeNotice(std::string message, engine::Node& parent, int buttonID,
                               int buttonText = TLocalizeText::CommonClose);

}  // namespace QX_Framework

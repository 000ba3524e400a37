/*
 * Shows a line of text on a back image whose opacity can be changed.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace QX_Framework {

/// The frame's guide to the controller's buttons.
class OperationText : public engine::Component {
public:
    OperationText(engine::Text& textOperation, engine::Image& backImage)
        : _TextOperation(textOperation), _BackImage(backImage) {}

    // Has to run before SetAlfaFrame, which keeps this colour and replaces only its alpha; without
    // it, the image would get a default-constructed colour.
    void Init() { _DefaultColor = _BackImage.GetColor(); }
    void SetText(std::string_view text) { _TextOperation.SetText(text); }
    const std::string& GetOperationText() const { return _TextOperation.GetText(); }
    void SetAlfaFrame(float alfa) { _BackImage.SetColor(_DefaultColor.WithAlpha(alfa)); }

private:
    engine::Text& _TextOperation;
    engine::Image& _BackImage;
    engine::Color _DefaultColor;
};

}  // namespace QX_Framework

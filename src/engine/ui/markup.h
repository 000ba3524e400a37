#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/host/text_shaper.h"

namespace engine {

/// Splits a text at its tags. Anything that is not one of these stays as it is written:
///
///     <sprite="Sheet" index=N>    the art "Sheet/N" as an inline icon
///     <color=#RRGGBB> </color>    also with an opacity, or "red"
///     <b> </b>
std::vector<TextRun> ParseMarkup(std::string_view text);
/// Markup that reads as `text` is written, whatever tags it holds.
std::string EscapeMarkup(std::string_view text);

}  // namespace engine

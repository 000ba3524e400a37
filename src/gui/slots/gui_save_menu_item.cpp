/*
 * Fills one save slot with its number, date and thumbnail. Whether the picture has bytes decides
 * if the slot counts as filled; the ticks are ignored otherwise.
 */
#include "gui/slots/gui_save_menu_item.h"

#include <fmt/format.h>

#include "engine/base/time.h"

namespace QX_Framework {
namespace {

std::string DateText(std::int64_t ticks) {
    const engine::CalendarTime time = engine::CalendarFromTicks(ticks);
    // Month, day, hour and minute are padded to two digits, so 7 becomes 07.
    return fmt::format("{}/{:02}/{:02}\n{:02}:{:02}", time.year, time.month, time.day, time.hour, time.minute);
}

}  // namespace

GUISaveMenuItem::GUISaveMenuItem(const Parts& parts)
    : _Button(parts.button),
      _ButtonDelete(parts.buttonDelete),
      _TextSlot(parts.textSlot),
      _TextDate(parts.textDate),
      _Image(parts.image) {}

void GUISaveMenuItem::Init(int index, std::int64_t ticks, ByteView imageBytes) {
    _TextSlot->SetText(std::to_string(index + 1));
    SetInfo(ticks, imageBytes);
}

void GUISaveMenuItem::SetInfo(std::int64_t ticks, ByteView bytes) {
    static constexpr std::array<std::uint8_t, 4> BlackPixel{0, 0, 0, 255};
    const bool filled = !bytes.empty();
    _TextDate->SetText(filled ? DateText(ticks) : "No Data");

    // A new texture is made on each call because the size differs between filled and empty. A
    // filled slot needs 320 * 224 * 4 = 286720 bytes; an empty one gets a single opaque black
    // pixel.
    auto texture =
        std::make_shared<engine::Texture>("SAVE_TEXTURE", filled ? engine::IVec2(Width, Height) : engine::IVec2(1));
    texture->Upload(filled ? bytes : BlackPixel);
    _Image->SetTexture(std::move(texture));
}

void GUISaveMenuItem::Term() {
    // Drops the image's share of the texture before the node is destroyed.
    _Image->SetTexture(nullptr);
    GetNode().Destroy();
}

}  // namespace QX_Framework

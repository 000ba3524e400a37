"""The sheet "IconButton" of icons inside texts: a controller's buttons from 0, the on-screen pad's from 64."""

from svg import FONT, colour, save

HEIGHT = 96
ON_SCREEN = 64
WHITE = colour("Text")


def button(width, ink, mark):
    return width, (
        f'<rect x="6" y="6" width="{width - 12}" height="84" rx="42" fill="{colour("PadFace")}" stroke="{ink}"'
        f' stroke-width="7"/><g transform="translate({width / 2} 48)" fill="{ink}">{mark}</g>'
    )


def lettered(label, ink=WHITE):
    width = HEIGHT if len(label) == 1 else 140
    mark = f'<text y="20" {FONT} font-weight="800" font-size="55" text-anchor="middle">{label}</text>'
    return button(width, ink, mark)


def directions(angle):
    arrows = '<path d="M-32 0l24-19v38ZM32 0L8-19v38Z" transform="rotate({})"/>'
    return button(HEIGHT, WHITE, arrows.format(angle))


SHARED = {
    6: directions(0),
    7: directions(90),
    8: lettered("L1"),
    9: lettered("L2"),
    10: lettered("R1"),
    11: lettered("R2"),
    14: button(HEIGHT, WHITE, '<path d="M-17-21h12v42h-12ZM5-21h12v42H5Z"/>'),
}
# The controller's name for a face button, and the on-screen button that does the same.
FACE_BUTTONS = {0: ("X", "C"), 1: ("A", "D"), 2: ("B", "B"), 3: ("Y", "A")}

icons = SHARED | {ON_SCREEN + index: icon for index, icon in SHARED.items()}
for index, (controller, on_screen) in FACE_BUTTONS.items():
    icons[index] = lettered(controller)
    icons[ON_SCREEN + index] = lettered(on_screen, colour("Pad" + on_screen))
for index, (width, body) in icons.items():
    save(f"IconButton/{index}", width, HEIGHT, body)

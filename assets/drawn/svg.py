"""What the drawing scripts share: the theme's colours, and turning SVG text into a PNG."""

import re
import subprocess
import sys
from pathlib import Path

_THEME = (Path(__file__).parents[2] / "src/scenes/theme.h").read_text()
FONT = "font-family=\"'M PLUS 1'\""


def colour(name):
    """The colour that theme.h defines under `name`, as #RRGGBB."""
    value = re.search(rf"auto {name} = (.*);", _THEME)[1]
    literal = re.search(r"0x(\w{6})", value)
    return "#" + literal[1] if literal else colour(value)


def save(name, width, height, body):
    """Writes the sprite `name`. A script's arguments are the converter and the folder of the sprites."""
    converter, folder = sys.argv[1:]
    path = Path(folder, name + ".png")
    path.parent.mkdir(parents=True, exist_ok=True)
    document = f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">{body}</svg>'
    subprocess.run([converter, "-o", path], input=document.encode(), check=True)

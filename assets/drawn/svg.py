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


def gradient(name, *stops, radial=False):
    """From top to bottom, or outwards. A stop is (offset, colour) or (offset, colour, opacity)."""
    body = "".join('<stop offset="{}" stop-color="{}" stop-opacity="{}"/>'.format(*stop, 1) for stop in stops)
    if radial:
        return f'<radialGradient id="{name}">{body}</radialGradient>'
    return f'<linearGradient id="{name}" x2="0" y2="1">{body}</linearGradient>'


def rect(x, y, width, height, fill, opacity=1):
    box = f'x="{x:.1f}" y="{y:.1f}" width="{width:.1f}" height="{height:.1f}"'
    return f'<rect {box} fill="{fill}" opacity="{opacity:.2f}"/>'


def polygon(points, fill, opacity=1):
    path = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
    return f'<polygon points="{path}" fill="{fill}" opacity="{opacity:.2f}"/>'

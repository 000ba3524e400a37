"""The night road of the title in both orientations, and the two wallpapers that share its scenery."""

import math
import random
from dataclasses import dataclass
from pathlib import Path

from svg import colour, gradient, polygon, rect, save

CYAN, PINK, WHITE, NIGHT = map(colour, ("Selection", "Alert", "Text", "Backdrop"))
RIDER = Path(__file__).with_name("rider.svg").read_text()
DEFINITIONS = (
    gradient("sky", (0, NIGHT), (0.3, "#1B1448"), (0.58, "#46207E"), (0.78, "#A52C7C"), (0.91, PINK), (1, "#FF8A62"))
    + gradient("late-sky", (0, "#04060F"), (0.55, "#0E1A46"), (0.85, "#154A7C"), (1, "#1E8FB0"))
    + gradient("sun", (0, "#FFF2A8"), (0.4, "#FFC15E"), (0.8, "#FF6A6A"), (1, PINK))
    + gradient("far-hills", (0, "#3A1B72"), (1, "#8A2A78"))
    + gradient("near-hills", (0, "#150E3C"), (1, "#2A1456"))
    + gradient("ground", (0, "#2A1456"), (0.12, "#12143C"), (1, "#070A1C"))
    + gradient("asphalt", (0, "#7A3A80"), (0.14, "#363068"), (0.5, "#212750"), (1, "#121736"))
    + gradient("trail", (0, PINK, 0.14), (1, PINK, 0))
    + gradient("haze", (0, PINK, 0), (0.5, "#FF5C86", 0.5), (1, PINK, 0))
    + gradient("glow", (0, "#FF9A6A", 0.75), (0.45, "#FF5C7A", 0.3), (1, PINK, 0), radial=True)
    + gradient("lamp", (0, "#D8FAFF", 0.9), (0.2, CYAN, 0.35), (1, CYAN, 0), radial=True)
    + gradient("shadow", (0, "#000", 0.8), (1, "#000", 0), radial=True)
)


def ellipse(x, y, rx, ry, fill, opacity=1):
    return f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="{fill}" opacity="{opacity:.2f}"/>'


@dataclass
class View:
    width: int
    height: int
    horizon: int
    centre: int  # Where the road vanishes and the sun sets.
    eye_height: int = 500  # Pixels between the horizon and the ground at distance 1.
    bend: int = 200  # How far the road swings to the left on its way to the viewer.

    def project(self, across, distance, up=0):
        """`across` is -1 at the road's left edge and 1 at its right; `up` is in the same measure."""
        near = 1 / distance
        middle = self.centre - self.bend * (1 - math.exp(-5 * near))
        return middle + across * 720 * near, self.horizon + (self.eye_height - up * 720) * near

    def strip(self, left, right, start, end, fill, opacity=1):
        """A stretch of the road between two distances."""
        distances = [start * (end / start) ** (i / 40) for i in range(41)]
        outline = [self.project(left, d) for d in distances] + [self.project(right, d) for d in reversed(distances)]
        return polygon(outline, fill, opacity)


def sky(view, paint):
    chance = random.Random(3)
    yield rect(0, 0, view.width, view.horizon + 1, f"url(#{paint})")
    for _ in range(view.width * view.horizon // 4500):
        x, y, size = chance.uniform(0, view.width), chance.uniform(0, 0.8), 0.8 + 1.7 * chance.random() ** 4
        yield ellipse(x, y * view.horizon, size, size, WHITE, chance.uniform(0.3, 1) * (0.9 - y))


def sun(view, radius):
    x, y = view.centre, view.horizon - 0.42 * radius
    yield ellipse(x, y, 3.2 * radius, 2.1 * radius, "url(#glow)")
    slits = "".join(rect(0, y + radius * (0.12 * i - 0.46), view.width, 3 + 2.2 * i, "#000") for i in range(8))
    yield f'<mask id="slits">{rect(0, 0, view.width, view.horizon, "#fff")}{slits}</mask>'
    yield f'<g mask="url(#slits)">{ellipse(x, y, radius, radius, "url(#sun)")}</g>'
    chance = random.Random(8)
    for _ in range(16):
        x, y = chance.uniform(0, view.width), view.horizon - chance.uniform(130, 300)
        yield ellipse(x, y, chance.uniform(120, 300), chance.uniform(2, 6), "#FF8FA8", 0.16)


def hills(view, tallest, paint, seed):
    """A ridge that sinks towards the sun, with the slopes that face it lit."""
    chance = random.Random(seed)
    ridge = []
    for i, x in enumerate(range(-100, view.width + 200, 85)):
        rise = min(1, 0.1 + (abs(x - view.centre) / 620) ** 1.5)
        share = chance.uniform(0.65, 1) if i % 2 else chance.uniform(0.3, 0.65)
        ridge.append((x + chance.uniform(-28, 28), view.horizon - tallest * rise * share))
    yield polygon([(-100, view.horizon + 1), *ridge, (view.width + 200, view.horizon + 1)], f"url(#{paint})")
    for before, peak, after in zip(ridge[::2], ridge[1::2], ridge[2::2]):
        foot = (peak[0] + chance.uniform(-30, 30), view.horizon)
        yield polygon([peak, after if peak[0] < view.centre else before, foot], PINK, 0.13)


def city(view, left, right, tallest, fill, seed):
    chance = random.Random(seed)
    x, cell = left, tallest / 24
    while x < right:
        columns = chance.randint(3, 6)
        crest = 1 - 0.7 * (2 * (x - left) / (right - left) - 1) ** 2
        floors = round(24 * crest * chance.uniform(0.3, 1))
        top = view.horizon - floors * cell
        yield rect(x, top, columns * cell + 1, floors * cell + 1, fill)
        if floors > 17:
            yield rect(x + 1.5 * cell, top - 3 * cell, 1.5, 3 * cell, fill)
            yield ellipse(x + 1.5 * cell + 0.7, top - 3 * cell, 2, 2, PINK)
        light = chance.choice((CYAN, "#FFC15E", "#FFC15E"))
        for floor in range(1, floors):
            for column in range(columns - 1):
                if chance.random() < 0.3:
                    spot = x + (column + 0.7) * cell, top + floor * cell
                    yield rect(*spot, 0.55 * cell, 0.4 * cell, light, chance.uniform(0.35, 0.9))
        x += columns * cell


def ground(view):
    depth = view.height - view.horizon
    yield rect(0, view.horizon, view.width, depth, "url(#ground)")
    for i in range(1, 40):
        y = view.eye_height / (0.3 * i)
        yield rect(0, view.horizon + y, view.width, 0.8 + y / 220, CYAN, min(0.3, y / 500))
    for i in range(-40, 41):
        x = view.centre + i * 420 * depth / view.eye_height
        yield polygon([(view.centre + i * 9, view.horizon), (x - 4, view.height), (x + 4, view.height)], CYAN, 0.24)


def road(view):
    nearest = 0.95 * view.eye_height / (view.height - view.horizon)
    yield view.strip(-1.04, 1.04, nearest, 200, "url(#asphalt)")
    yield ellipse(view.centre - 70, view.horizon + 70, 330, 110, "url(#glow)", 0.55)
    for i in range(70):
        start, fading = nearest + 0.22 * i, 1 - i / 85
        for side in (-1, 1):
            yield view.strip(side, side * 1.075, start, start + 0.22, WHITE if i % 2 else PINK, fading)
            if i % 2:
                yield view.strip(side * 0.32, side * 0.35, start, start + 0.22, WHITE, 0.85 * fading)
    for side in (-1, 1):
        for spread, opacity in ((0.07, 0.08), (0.035, 0.16), (0.009, 1)):
            yield view.strip(side * 1.17 - spread, side * 1.17 + spread, nearest, 60, CYAN, opacity)


def lamps(view):
    for distance in (15, 11, 8, 5.8, 4.1, 2.8):
        for side in (-1, 1):
            post = [(1.36, 0), (1.36, 0.88), (1.24, 1.02), (1, 1.05)]
            points = [view.project(side * across, distance, up) for across, up in post]
            path = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
            yield f'<polyline points="{path}" fill="none" stroke="#0B0A26" stroke-width="{17 / distance:.1f}"/>'
            yield ellipse(*points[-1], 150 / distance, 120 / distance, "url(#lamp)")
            yield ellipse(*points[-1], 36 / distance, 9 / distance, WHITE)


def rider(view, across, distance):
    x, y = view.project(across, distance)
    for spread in (0.1, 0.085, 0.07, 0.055, 0.04, 0.028, 0.018, 0.01):
        yield view.strip(across - spread, across + spread, 0.7, distance, "url(#trail)")
    yield ellipse(x + 10, y, 140 / distance, 30 / distance, "url(#shadow)")
    yield f'<g transform="translate({x:.1f} {y:.1f}) rotate(14) scale({1.3 / distance:.2f})">{RIDER}</g>'


def haze(view):
    yield rect(0, view.horizon - 45, view.width, 90, "url(#haze)", 0.6)


def dim(view, opacity):
    yield rect(0, 0, view.width, view.height, "#140628", opacity)


def paint(name, view, *layers):
    save(name, view.width, view.height, DEFINITIONS + "".join(part for layer in layers for part in layer))


def dusk(view):
    yield from sky(view, "sky")
    yield from sun(view, 215)
    yield from hills(view, 200, "far-hills", 2)
    yield from city(view, view.centre - 640, view.centre - 230, 165, "#1E1250", 4)
    yield from hills(view, 80, "near-hills", 5)
    yield from ground(view)


def title(name, view):
    paint(name, view, dusk(view), road(view), haze(view), lamps(view), rider(view, 0.02, 1.62))


def skyline(view):
    yield from sky(view, "late-sky")
    yield from city(view, -500, view.width + 500, 430, "#12285A", 6)
    yield from city(view, -700, view.width + 700, 270, "#080D24", 7)
    yield rect(0, view.horizon, view.width, view.height, "#060A1C")
    chance = random.Random(9)
    for _ in range(420):
        depth = chance.random() ** 1.7
        x, y = chance.uniform(0, view.width), view.horizon + 4 + depth * (view.height - view.horizon)
        yield ellipse(x, y, 8 + 50 * depth, 1 + depth, chance.choice((CYAN, CYAN, "#FFC15E", PINK)), 0.4 - 0.33 * depth)


title("title/landscape", View(2400, 1200, horizon=690, centre=960))
title("title/portrait", View(1200, 2400, horizon=980, centre=690, bend=150))

# The wallpapers are dimmed so that the game picture stays the brightest thing on the screen.
wall = View(1280, 960, horizon=560, centre=640)
paint("play/wallpaper_1", wall, dusk(wall), haze(wall), dim(wall, 0.2))
wall = View(1280, 960, horizon=640, centre=640)
paint("play/wallpaper_2", wall, skyline(wall), dim(wall, 0.25))

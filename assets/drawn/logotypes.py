"""The game's logotype and the series' mark, each in English and Japanese."""

from svg import FONT, colour, gradient, rect, save

CYAN, PINK, WHITE, NIGHT = map(colour, ("Selection", "Alert", "Text", "Backdrop"))

# Letters are drawn upright and 160 high, as (left edge, outline).
LATIN = [
    (0, "M0 0H46L76 106 106 0H152L102 160H50Z"),
    (162, "M0 0H112V37H43V61H100V97H43V123H112V160H0Z"),
    (287, "M0 0H43V123H108V160H0Z"),
    (360, "M0 0H134V37H89V160H46V37H0Z"),
    (506, "M0 0H102L130 28V78L106 102 134 160H86L62 108H43V160H0ZM43 36V73H80L88 65V44L80 36Z"),
    (648, "M0 160L50 0H104L154 160H108L100 132H54L46 160ZM64 97H90L77 51Z"),
    (800, "M4 0H54L78 44 116-26H166L104 78 154 160H102L77 114 52 160H2L51 78Z"),
]
KATAKANA = [
    (0, "M0 22H42V0H82V22H126V92L72 160H22L86 80V56H38V92H0ZM96-22h17v34H96ZM122-22h17v34H122Z"),
    (134, "M6 56H92V86H66V130H98V160H0V130H32V86H6Z"),
    (240, "M14 6H52V116L32 160H-4L14 112ZM64 0H102V106L138 78V122L90 160H64Z"),
    (388, "M0 0H41V44L96 70V112L41 87V160H0Z"),
    (494, "M8 0H114V34H8ZM0 50H122V102L72 160H18L80 90V84H0Z"),
    (626, "M0 56H25V102H0ZM34 56H59V102H34ZM69 56H100V112L58 160H16L69 102Z"),
    (730, "M28 0H68L62 14H128V86L66 160H14L88 72V50H48L32 82H-8Z"),
    (864, "M8 6H124V48L98 88 142 160H96L73 119 42 160H-8L76 42H8Z"),
]
CHROME = gradient("chrome", (0, "#FFFFFF"), (0.55, WHITE), (0.56, "#B4C4F4"), (1, "#FFE6F0"))
BLUR = '<filter id="blur" y="-50%" height="200%"><feGaussianBlur stdDeviation="13"/></filter>'


def label(x, y, size, spacing, fill, text):
    style = f'{FONT} font-weight="800" font-size="{size}" letter-spacing="{spacing}" fill="{fill}"'
    return f'<text x="{x}" y="{y}" {style}>{text}</text>'


def logotype(name, letters, left, subtitle, rule_start):
    word = "".join(f'<path transform="translate({x})" d="{outline}"/>' for x, outline in letters)
    body = (
        f'<g fill="{PINK}" opacity=".5" filter="url(#blur)">{word}</g>'
        f'<g fill="{NIGHT}" stroke="{NIGHT}" stroke-width="8" transform="translate(13 11)">{word}</g>'
        f'<g fill="{PINK}" transform="translate(12 9)">{word}</g>'
        f'<g fill="url(#chrome)" stroke="{NIGHT}" stroke-width="5" paint-order="stroke">{word}</g>'
        + label(48, 230, 36, 13, CYAN, subtitle)
        + rect(rule_start, 212, 900 - rule_start, 8, CYAN)
        + rect(912, 212, 26, 8, CYAN)
        + rect(950, 212, 14, 8, PINK)
    )
    placed = f'<g transform="translate({left} 64) skewX(-18)" fill-rule="evenodd">{body}</g>'
    save(name, 1140, 330, CHROME + BLUR + placed)


def series(name, text):
    slashes = "".join(rect(20 * i, 12, 13, 40, ink) for i, ink in enumerate((CYAN, colour("Gold"), PINK)))
    save(name, 640, 64, f'<g transform="translate(20) skewX(-18)">{slashes}{label(72, 44, 32, 4, WHITE, text)}</g>')


logotype("title/game_english", LATIN, 110, "NIGHT ROAD RACE", 604)
logotype("title/game_japanese", KATAKANA, 95, "ナイトロードレース", 510)
series("title/series_english", "ARCADE SERIES")
series("title/series_japanese", "アーケードシリーズ")

"""The flags of the country table, reduced to about twice the size at which they are shown."""

from base64 import b64encode
from pathlib import Path

from svg import save

PACKAGE = Path("/usr/share/iso-flags-png-320x240")
WIDTH, HEIGHT = 128, 96
CODES = """
    AE AR AT AU BE BG BH BR CA CH CL CN CO CY CZ DE DK ES FI FR GB GR HK HR HU ID IE IL IN IS
    IT JP KR KW LB LU MT MX MY NL NO NZ OM PE PL PT QA RO RU SA SE SG SI SK TH TR TW UA US ZA
""".split()

for code in CODES:
    picture = b64encode((PACKAGE / f"{code.lower()}.png").read_bytes()).decode()
    image = f'<image width="{WIDTH}" height="{HEIGHT}" href="data:image/png;base64,{picture}"/>'
    save(f"flags/{code}", WIDTH, HEIGHT, image)

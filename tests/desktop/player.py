"""Works the program's screens with mouse and keys, and tells them apart by their colours."""

import time

from desktop import PROGRAM, DesktopTest

BACKDROP, PANEL, ROW, FOOTER, BLACK = 0x0A0F24, 0x111A38, 0x1B2750, 0xE9EDF7, 0

# Points and areas of the 1280 × 720 window.
INTERNATIONAL_MODE, SAVE_ROW, FIRST_SLOT = (900, 310), (640, 216), (250, 330)
HEADER, BESIDE_PICTURE, TITLE_FOOTER = (900, 20), (40, 40), (800, 700)
PICTURE = dict(left=400, top=200, right=880, bottom=700)


class Player(DesktopTest):
    def launch(self, program=PROGRAM, **variables):
        self.game = self.start(program, **variables)
        self.xdotool("windowmove", "--sync", self.window(), 0, 0)
        self.see("the logo", HEADER, BACKDROP)
        self.wait_for_picture(self.game, **PICTURE)
        self.see("the title", TITLE_FOOTER, FOOTER)

    def colour_at(self, point):
        return self.pixels(*point, point[0] + 1, point[1] + 1)[0]

    def shows(self, point, colour):
        found = self.colour_at(point)
        return all(abs((found >> shift & 255) - (colour >> shift & 255)) <= 5 for shift in (0, 8, 16))

    def see(self, what, point, colour):
        self.wait_until(self.game, what + " was shown", lambda: self.shows(point, colour))

    def see_game(self):
        self.wait_until(self.game, "the game was shown",
                        lambda: self.shows(BESIDE_PICTURE, BLACK) and len(set(self.pixels(**PICTURE))) > 20)

    def repeat_until(self, what, action, holds):
        """A screen ignores input while it comes in, so a person tries again."""
        def tried():
            if holds():
                return True
            self.xdotool(*action)
            return any(time.sleep(0.1) or holds() for _ in range(15))
        self.wait_until(self.game, what, tried)

    @staticmethod
    def click(point):
        return "mousemove", *point, "sleep", 0.1, "mousedown", 1, "sleep", 0.1, "mouseup", 1

    def start_race(self):
        """From the title to the starting grid."""
        self.repeat_until("the controls were shown", self.click(INTERNATIONAL_MODE), lambda: self.shows(HEADER, PANEL))
        self.repeat_until("the game began", self.click(HEADER), lambda: not self.shows(HEADER, PANEL))
        self.see_game()
        self.xdotool("sleep", 1, "key", "--delay", 200, "5", "Return", "sleep", 1, "key", "z", "sleep", 1, "key", "z")

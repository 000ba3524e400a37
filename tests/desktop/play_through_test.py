"""Plays the installed program as a person would: logo, title, a race, a state save, quitting, and loading it again."""

import subprocess
import time
import unittest

from desktop import PROGRAM, DesktopTest

BACKDROP, PANEL, ROW, FOOTER, BLACK = 0x0A0F24, 0x111A38, 0x1B2750, 0xE9EDF7, 0

# Points and areas of the 1280 × 720 window.
INTERNATIONAL_MODE, ITS_SAVE_BADGE = (900, 310), (1190, 310)
SAVE_ROW, FIRST_SLOT = (640, 240), (250, 330)
HEADER, BESIDE_PICTURE, TITLE_FOOTER = (900, 20), (40, 40), (800, 700)
PICTURE = dict(left=400, top=200, right=880, bottom=700)
ROADSIDE = dict(left=160, top=300, right=300, bottom=420)
THUMBNAIL = dict(left=150, top=290, right=300, bottom=390)


class PlayThrough(DesktopTest):
    def launch(self, program):
        self.game = self.start(program)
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

    def roadside_at_rest(self):
        sights = [None]

        def rests():
            time.sleep(0.5)
            sights.append(self.pixels(**ROADSIDE))
            return sights[-1] == sights[-2]
        self.wait_until(self.game, "the bike stood still", rests)
        return sights[-1]

    def test_a_race_that_was_saved_goes_on_after_a_restart(self):
        subprocess.run(["cmake", "--install", PROGRAM.parent, "--prefix", self.folder / "prefix"], check=True,
                       stdout=subprocess.DEVNULL)
        program = self.folder / "prefix/bin/veltrax"

        self.launch(program)
        self.repeat_until("the controls were shown", self.click(INTERNATIONAL_MODE), lambda: self.shows(HEADER, PANEL))
        self.repeat_until("the game began", self.click(HEADER), lambda: not self.shows(HEADER, PANEL))
        self.see_game()
        self.xdotool("sleep", 1, "key", "--delay", 200, "5", "Return", "sleep", 1, "key", "z", "sleep", 1, "key", "z")
        start_line = self.roadside_at_rest()
        self.xdotool("keydown", "z")
        self.wait_until(self.game, "the bike moved", lambda: self.pixels(**ROADSIDE) != start_line)
        self.xdotool("sleep", 4, "keyup", "z", "keydown", "x")
        roadside = self.roadside_at_rest()
        self.assertTrue(roadside != start_line)

        self.xdotool("keyup", "x", "key", "Escape")
        self.see("the OPTION menu", SAVE_ROW, ROW)
        self.repeat_until("the slots were shown", self.click(SAVE_ROW), lambda: not any(self.pixels(**THUMBNAIL)))
        self.repeat_until("the slot was filled", self.click(FIRST_SLOT), lambda: any(self.pixels(**THUMBNAIL)))
        self.game.terminate()
        self.assertEqual(self.end_of(self.game), (0, ""))

        self.launch(program)
        self.repeat_until("the slots were shown", self.click(ITS_SAVE_BADGE), lambda: self.shows(HEADER, PANEL))
        self.repeat_until("the slot was loaded", self.click(FIRST_SLOT), lambda: not self.shows(HEADER, PANEL))
        self.wait_until(self.game, "the bike stood where it had", lambda: self.pixels(**ROADSIDE) == roadside)


if __name__ == "__main__":
    unittest.main()

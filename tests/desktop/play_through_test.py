"""Plays the installed program as a person would: logo, title, a race, a state save, quitting, and loading it again."""

import subprocess
import time
import unittest

from desktop import PROGRAM
from player import FIRST_SLOT, HEADER, PANEL, ROW, SAVE_ROW, Player

ITS_SAVE_BADGE = (1190, 310)
ROADSIDE = dict(left=160, top=300, right=300, bottom=420)
THUMBNAIL = dict(left=150, top=290, right=300, bottom=390)


class PlayThrough(Player):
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
        self.start_race()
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

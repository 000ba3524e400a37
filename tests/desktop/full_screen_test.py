"""F11 and Alt+Enter give the game the whole screen and take it back, under a window manager as on a desktop."""

import re
import subprocess
import unittest

from desktop import SCREEN, DesktopTest

CORNERS = [dict(left=left, top=top, right=left + 40, bottom=top + 40)
           for left in (0, SCREEN[0] - 40) for top in (0, SCREEN[1] - 40)]


class FullScreen(DesktopTest):
    def geometry(self):
        said = self.xdotool("getwindowgeometry", self.window())
        place = tuple(map(int, re.search(r"Position: (\d+),(\d+)", said).groups()))
        return place, tuple(map(int, re.search(r"Geometry: (\d+)x(\d+)", said).groups()))

    def corners_drawn(self):
        return all(any(self.pixels(**corner)) for corner in CORNERS)

    def test_takes_the_whole_screen_and_gives_it_back(self):
        # Only a window manager acts on the request for the whole screen.
        self._spawn(["openbox"], env=self.environment, stderr=subprocess.DEVNULL)
        game = self.start()
        self.wait_for_picture(game)
        windowed = self.geometry()
        self.assertEqual(windowed[1], (1280, 720))
        self.assertFalse(self.corners_drawn())

        for keys in ("F11", "alt+Return"):
            self.xdotool("key", "--window", self.window(), keys)
            self.wait_until(game, "the window took the screen", lambda: self.geometry()[1] == SCREEN)
            self.wait_until(game, "the picture filled it", self.corners_drawn)

            self.xdotool("key", "--window", self.window(), keys)
            self.wait_until(game, "the window was given back", lambda: self.geometry() == windowed)
            self.wait_until(game, "the desktop showed again", lambda: not self.corners_drawn())
        game.terminate()
        self.assertEqual(self.end_of(game), (0, ""))


if __name__ == "__main__":
    unittest.main()

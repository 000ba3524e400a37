"""The program starts, draws and ends in order, and says in one sentence why it cannot run."""

import re
import shutil
import signal
import sqlite3
import time
import unittest
from contextlib import closing

from desktop import PROGRAM, SCREEN, DesktopTest


class Running(DesktopTest):
    def test_draws_and_ends_in_order_on_a_signal(self):
        for ending in signal.SIGINT, signal.SIGTERM:
            game = self.start()
            self.wait_for_picture(game)
            self.assertIn("1280x720", self.xdotool("getwindowgeometry", self.window()))
            game.send_signal(ending)
            self.assertEqual(self.end_of(game), (0, ""))
            self.wait_until(self.display, "the window was gone", lambda: not any(self.pixels()))

    def test_fills_a_resized_window(self):
        game = self.start()
        self.wait_for_picture(game)
        self.xdotool("windowmove", self.window(), 0, 0, "windowsize", self.window(), *SCREEN)
        self.wait_until(game, "the new corner was drawn", lambda: any(self.pixels(left=1500, top=830)))

    def test_goes_on_with_no_sound_device_and_after_being_stopped(self):
        game = self.start(SDL_AUDIODRIVER="absent")
        self.wait_for_picture(game)
        game.send_signal(signal.SIGSTOP)
        time.sleep(2)
        stopped = self.pixels()
        game.send_signal(signal.SIGCONT)
        self.wait_until(game, "the picture moved on", lambda: self.pixels() != stopped)

    def test_moves_a_damaged_store_aside_and_starts_afresh(self):
        self.data.mkdir()
        (self.data / "store.db").write_text("rubbish" * 100)
        game = self.start()
        self.wait_for_picture(game)
        game.terminate()
        status, said = self.end_of(game)
        self.assertEqual(status, 0)
        self.assertIn("store.db.damaged", said)
        self.assertEqual((self.data / "store.db.damaged").read_text(), "rubbish" * 100)
        with closing(sqlite3.connect(self.data / "store.db")) as store:
            self.assertEqual(store.execute("PRAGMA integrity_check").fetchall(), [("ok",)])


class Refusing(DesktopTest):
    def assert_refuses(self, game, reason):
        status, said = self.end_of(game)
        ours = re.sub(r"(?m)^lib(GL|EGL) .*\n+", "", said)
        self.assertRegex(ours, rf"\Aveltrax: [^\n]*{reason}[^\n]*\.\n\Z")
        self.assertEqual(status, 1)

    def test_no_display(self):
        self.assert_refuses(self.start(DISPLAY="", SDL_KMSDRM_DEVICE_INDEX="99"), "no display")

    def test_no_gl(self):
        self.assert_refuses(self.start(LIBGL_DRIVERS_PATH="/absent"), "OpenGL ES 2")

    def test_missing_assets(self):
        self.assert_refuses(self.start(shutil.copy(PROGRAM, self.folder / "copy")), "assets are missing")

    def test_unwritable_data_folder(self):
        self.data.write_text("A file is in the way.")
        self.assert_refuses(self.start(), "cannot be written")

    def test_second_copy(self):
        first = self.start()
        self.wait_for_picture(first)
        self.assert_refuses(self.start(), "already running")
        self.assertIsNone(first.poll())


if __name__ == "__main__":
    unittest.main()

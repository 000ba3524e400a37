"""A virtual display and a data folder of their own, in which a test runs the program named by VELTRAX_PROGRAM."""

import mmap
import os
import struct
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

PROGRAM = Path(os.environ["VELTRAX_PROGRAM"])
SCREEN = (1600, 900)
PATIENCE_SECONDS = 30


class DesktopTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.data = self.folder / "veltrax"
        self.display = self._spawn(
            ["Xvfb", "-displayfd", "1", "-noreset", "-fbdir", self.folder, "-screen", "0", "%dx%dx24" % SCREEN],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.environment = {
            "PATH": os.environ["PATH"],
            "HOME": str(self.folder),
            "XDG_DATA_HOME": str(self.folder),
            "DISPLAY": ":" + self.display.stdout.readline().strip(),
            "LANG": "en_US.UTF-8",
            "SDL_AUDIODRIVER": "dummy",
        }

    def _spawn(self, command, **options):
        process = self.enterContext(subprocess.Popen(command, text=True, **options))
        self.addCleanup(self._stop, process)
        return process

    @staticmethod
    def _stop(process):
        process.terminate()
        try:
            process.wait(PATIENCE_SECONDS)
        finally:
            process.kill()

    def start(self, program=PROGRAM, **variables):
        return self._spawn([program], cwd="/", env=self.environment | variables, stderr=subprocess.PIPE)

    def end_of(self, game):
        """Waits for the program's exit status and for what it said."""
        _, said = game.communicate(timeout=PATIENCE_SECONDS)
        return game.returncode, said

    def xdotool(self, *arguments):
        return subprocess.check_output(["xdotool", *map(str, arguments)], env=self.environment, text=True,
                                       timeout=PATIENCE_SECONDS).strip()

    def window(self):
        return self.xdotool("search", "--sync", "--onlyvisible", "--name", "^VELTRAX$")

    def pixels(self, left=0, top=0, right=SCREEN[0], bottom=SCREEN[1]):
        """Every fourth pixel of every fourth row in that part of the screen, as 0xRRGGBB."""
        with open(self.folder / "Xvfb_screen0", "rb") as file:
            dump = mmap.mmap(file.fileno(), 0, access=mmap.ACCESS_READ)
        header_size, *_, colour_count = struct.unpack_from(">20I", dump)
        screen = memoryview(dump)[header_size + 12 * colour_count:].cast("I")
        return [pixel & 0xFFFFFF for y in range(top, bottom, 4)
                for pixel in screen[y * SCREEN[0] + left:y * SCREEN[0] + right:4]]

    def wait_until(self, game, what, holds):
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not holds():
            if game.poll() is not None:
                self.fail(f"The program ended before {what}: {self.end_of(game)}")
            self.assertLess(time.monotonic(), deadline, f"Waited in vain until {what}")
            time.sleep(0.05)

    def wait_for_picture(self, game, **part):
        self.wait_until(game, "there was a picture", lambda: len(set(self.pixels(**part))) > 20)

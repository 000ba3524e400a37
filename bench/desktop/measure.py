"""Plays the real program in a virtual display and prints how fast it starts, how even its frames are, and its cost.

The frames are timed by frame_probe.cpp. Exits with 1 when a limit is missed. See docs/performance.md.
"""

import operator
import os
import re
import shutil
import signal
import sqlite3
import statistics
import sys
import time
from collections import namedtuple
from contextlib import closing, contextmanager
from pathlib import Path

from desktop import PROGRAM, DesktopTest
from player import FIRST_SLOT, FOOTER, HEADER, PANEL, ROW, SAVE_ROW, TITLE_FOOTER, Player

MOST_START_MS, MOST_RESIDENT_MIB, MOST_FRAME_MS, MOST_CPU_RATIO = 250, 145, 18, 1.1
STARTS, PLAY_ROUNDS = 7, 3

BARE_LOOP = PROGRAM.with_name("bare_loop")
PROBE = PROGRAM.with_name("libframe_probe.so")

# The window, and points in it.
WINDOW = dict(right=1280, bottom=720)
TITLE_ROWS = [(900, 243), (900, 310), (880, 377), (850, 444)]
TITLE_MANUAL, TITLE_RANKING = (800, 510), (1108, 377)
SETTINGS_ROW, MANUAL_ROW = (400, 283), (400, 348)
SETTINGS_PAGES = [(400, y) for y in range(152, 500, 65)]
NEXT_PAGE, CLOSE, MIDDLE = (1202, 378), (1217, 50), (640, 400)
WHEEL_UP, WHEEL_DOWN = 4, 5

# Times are in milliseconds; `cpu` is that of the whole process so far.
Frame = namedtuple("Frame", "begin end shown cpu")


def percentile(values, share):
    return sorted(values)[int(share * (len(values) - 1))]


class Stretch:
    """Frames that followed one another, in one or more runs."""

    def __init__(self):
        self.steps = []

    def add(self, frames):
        self.steps += zip(frames, frames[1:])

    def periods(self):
        return [after.begin - before.begin for before, after in self.steps]

    def rate(self):
        return 1000 / statistics.mean(self.periods())

    def work(self):
        return [frame.end - frame.begin for _, frame in self.steps]

    def drawn(self):
        return sum(frame.shown for _, frame in self.steps)

    def cpu(self):
        return statistics.mean(after.cpu - before.cpu for before, after in self.steps)

    def is_even(self):
        return round(self.rate(), 1) == 60 and percentile(self.periods(), 0.99) <= MOST_FRAME_MS


class Log:
    """What the probe has written of one process."""

    def __init__(self, path):
        path.write_text("")
        self.path, self.frames, self._read = path, [], 0

    def variables(self):
        return {"LD_PRELOAD": str(PROBE), "FRAME_PROBE_LOG": str(self.path)}

    def update(self):
        with open(self.path) as file:
            file.seek(self._read)
            lines = [line for line in file if line.endswith("\n")]
        self._read += sum(map(len, lines))
        for begin, end, shown, cpu in (map(int, line.split()) for line in lines):
            self.frames.append(Frame(begin / 1e6, end / 1e6, shown, cpu / 1e6))
        return self.frames


class Measurement(Player):
    def setUp(self):
        super().setUp()
        self.cache = self.folder / "cache"
        self.environment["XDG_CACHE_HOME"] = str(self.cache)
        self.log = Log(self.folder / "game.log")
        self.stretches = {}
        self.bare = Stretch()
        # Another window in the game's display would take the focus, and the game would open its menu.
        self.second_display = DesktopTest()
        self.addCleanup(self.second_display.doCleanups)
        self.second_display.setUp()

    # Starting

    def first_picture(self, program):
        log = Log(self.folder / "start.log")
        begin = time.monotonic() * 1000
        process = self.start(program, **log.variables())
        self.wait_until(process, "there was a picture", lambda: any(frame.shown for frame in log.update()))
        # The driver stores its compiled shaders in the background.
        time.sleep(0.2)
        process.terminate()
        self.end_of(process)
        return next(frame.end for frame in log.frames if frame.shown) - begin

    def first_picture_ever(self):
        for folder in self.data, self.cache:
            shutil.rmtree(folder, ignore_errors=True)
        return self.first_picture(PROGRAM)

    def time_starts(self):
        self.first_starts = [self.first_picture_ever() for _ in range(STARTS)]
        self.starts = [self.first_picture(PROGRAM) for _ in range(STARTS)]
        self.bare_starts = [self.first_picture(BARE_LOOP) for _ in range(STARTS)]

    # Working the program. Waits are counted in its frames, so that a busy machine takes the same tour.

    def wait(self, frames):
        goal = len(self.log.update()) + frames
        self.wait_until(self.game, "the frames went on", lambda: len(self.log.update()) >= goal)

    def act(self, *action, frames=30):
        """Whatever does not change the picture has missed its button, and would flatter the figures."""
        before = self.pixels(**WINDOW)
        self.xdotool(*action)
        self.wait(frames)
        changed = sum(map(operator.ne, before, self.pixels(**WINDOW)))
        self.assertGreater(changed, len(before) / 200, f"Nothing came of {action}")

    def tap(self, point, frames=30):
        self.act(*self.click(point), frames=frames)

    def back(self, frames=30):
        self.act("key", "--delay", 100, "Escape", frames=frames)

    def scroll(self, notches):
        for wheel in WHEEL_DOWN, WHEEL_UP:
            self.act("mousemove", *MIDDLE, "click", "--repeat", notches, "--delay", 50, wheel, frames=15)

    @contextmanager
    def timing(self, name):
        first = len(self.log.update())
        yield
        self.stretches.setdefault(name, Stretch()).add(self.log.update()[first:])

    def resident_mib(self):
        return int(re.search(r"Rss:\s+(\d+)", Path(f"/proc/{self.game.pid}/smaps_rollup").read_text())[1]) / 1024

    # The tour

    def fill_ranking(self):
        """The tables are made when the title is first shown."""
        self.launch()
        self.game.terminate()
        self.end_of(self.game)
        with closing(sqlite3.connect(self.data / "services.db")) as services, services:
            for rider in range(25):
                services.execute("INSERT INTO players VALUES(?, ?)", (rider, f"Rider {rider}"))
                services.execute("INSERT INTO scores(leaderboard, player, value) VALUES('hi-score', ?, ?)",
                                 (rider, 100_000 + 1000 * rider))

    def tour_title(self):
        with self.timing("title"):
            for point in TITLE_ROWS * 4:
                self.xdotool("mousemove", *point)
                self.wait(15)
        with self.timing("ranking"):
            self.tap(TITLE_RANKING, frames=60)
            self.see("the ranking", HEADER, PANEL)
            for _ in range(3):
                self.scroll(10)
            self.back(frames=60)
        self.see("the title", TITLE_FOOTER, FOOTER)
        with self.timing("manual"):
            self.tap(TITLE_MANUAL, frames=60)
            for _ in range(12):
                self.tap(NEXT_PAGE)
            self.tap(CLOSE, frames=60)
        self.see("the title", TITLE_FOOTER, FOOTER)

    def time_bare_loop(self):
        """The game stands still meanwhile."""
        self.game.send_signal(signal.SIGSTOP)
        try:
            log = Log(self.folder / "bare.log")
            bare = self.second_display.start(BARE_LOOP, **log.variables())
            self.wait_until(bare, "the bare loop had run", lambda: len(log.update()) > 210)
            self.bare.add(log.frames[30:])
            bare.terminate()
            self.end_of(bare)
        finally:
            self.game.send_signal(signal.SIGCONT)

    def tour_race(self):
        self.start_race()
        self.residents = []
        for _ in range(PLAY_ROUNDS):
            self.time_bare_loop()
            self.xdotool("keydown", "z")
            self.wait(30)
            with self.timing("play"):
                for key in ("Left", "Right") * 3:
                    self.xdotool("keydown", key, "sleep", 0.4, "keyup", key, "sleep", 0.5)
            self.xdotool("keyup", "z")
            self.residents.append(self.resident_mib())
        play = self.stretches["play"]
        self.assertEqual(play.drawn(), len(play.steps), "The game did not run all the time")

    def tour_pause_menu(self):
        with self.timing("pause menu"):
            self.back()
            self.see("the OPTION menu", SAVE_ROW, ROW)
            self.tap(SAVE_ROW)
            self.tap(FIRST_SLOT, frames=60)
            self.back()
            self.tap(SETTINGS_ROW)
            for row in SETTINGS_PAGES:
                self.tap(row)
                if row == SETTINGS_PAGES[1]:
                    self.scroll(10)
                self.back()
            self.back()
            self.see("the OPTION menu", SAVE_ROW, ROW)
            self.tap(MANUAL_ROW)
            self.tap(CLOSE)
        self.see_game()
        self.wait(60)
        self.residents.append(self.resident_mib())

    def take(self):
        self.time_starts()
        self.fill_ranking()
        # No shader is compiled yet, as in a player's first sitting.
        shutil.rmtree(self.cache, ignore_errors=True)
        self.launch(**self.log.variables())
        self.wait(30)
        self.tour_title()
        self.tour_race()
        self.tour_pause_menu()


def report(taken):
    """Prints the tables. False when a limit is missed."""
    verdicts = []

    def verdict(holds):
        verdicts.append(holds)
        return "ok" if holds else "MISSED"

    def figure(name, value, limit=None, remark=""):
        judged = f"{limit:>6} {verdict(value <= limit):6}" if limit else " " * 13
        print(f"{name:44}{value:8.{2 if value < 10 else 0}f} {judged} {remark}".rstrip())

    def start(name, times, limit=None):
        figure(name, statistics.median(times), limit, f"{min(times):.0f} to {max(times):.0f}")

    play = taken.stretches["play"]
    print(f"{'':44}{'measured':>8} {'limit':>6}")
    start("first picture, ms", taken.starts, MOST_START_MS)
    start("  with no data and no shader cache", taken.first_starts)
    start("  of the bare loop", taken.bare_starts)
    figure("resident in play, MiB", max(taken.residents), MOST_RESIDENT_MIB, f"{taken.residents[0]:.0f} at first")
    figure("CPU per frame in play, to the bare loop's", play.cpu() / taken.bare.cpu(), MOST_CPU_RATIO,
           f"{play.cpu():.2f} ms to {taken.bare.cpu():.2f} ms")

    print(f"\n{'':12}{'frames':>7}{'drawn':>7}{'per s':>7}{'period: 99 %':>14}{'longest':>9}{'work: 99 %':>12}"
          f"{'CPU':>7}")
    for name, stretch in [*taken.stretches.items(), ("bare loop", taken.bare)]:
        periods = stretch.periods()
        print(f"{name:12}{len(periods):7}{stretch.drawn():7}{stretch.rate():7.1f}{percentile(periods, 0.99):14.1f}"
              f"{max(periods):9.1f}{percentile(stretch.work(), 0.99):12.1f}{stretch.cpu():7.2f}",
              "" if stretch is taken.bare else verdict(stretch.is_even()))
    print(f"\nTimes in ms. Load average {os.getloadavg()[0]:.1f} on {os.cpu_count()} cores.")
    return all(verdicts)


def main():
    measurement = Measurement()
    try:
        measurement.setUp()
        measurement.take()
    finally:
        measurement.doCleanups()
    return 0 if report(measurement) else 1


if __name__ == "__main__":
    sys.exit(main())

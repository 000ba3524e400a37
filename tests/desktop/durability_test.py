"""Kills the program while it writes, and fills its disk: what is stored is always the old or the new.

The long run: VELTRAX_PROGRAM=$PWD/build/release/veltrax KILLS=200 SEED=2 python3 tests/desktop/durability_test.py
"""

import base64
import collections
import copy
import json
import os
import random
import resource
import shutil
import sqlite3
import subprocess
import tempfile
import time
import unittest
from contextlib import closing
from pathlib import Path

from desktop import PATIENCE_SECONDS
from player import FIRST_SLOT, HEADER, PANEL, ROW, SAVE_ROW, Player

KILLS = int(os.environ.get("KILLS", 4))

SETTINGS = "ConfigSaveData"
SLOTS = 5
THUMBNAIL_BYTES = 320 * 224 * 4

SLOT_PITCH, FIRST_BIN, YES = 208, (295, 251), (505, 407)
SETTINGS_ROW, USER_ROW, RANKINGS_SWITCH, RETURN = (640, 281), (640, 412), (1030, 281), (62, 50)
CAPTION = dict(left=150, top=20, right=600, bottom=80)
SWITCH = dict(left=1010, top=266, right=1090, bottom=298)


class Durability(Player):
    def setUp(self):
        super().setUp()
        self.store = self.data / "store.db"
        self.journal = self.data / "store.db-journal"
        self.game = self.start()
        self.wait_for_picture(self.game)
        self.quit()

        # Quick start spares each round the title.
        settings = self.stored()[SETTINGS]
        settings["_UserConfig"]["_QuickStart"] = True
        with closing(sqlite3.connect(self.store)) as store, store:
            value = base64.b64encode(self.cipher("-e", json.dumps(settings).encode())).decode()
            store.execute("UPDATE kv SET value = ? WHERE key = ?", (value, SETTINGS))

    # The store

    def cipher(self, direction, data):
        secret = (self.data / "cipher.key").read_bytes()
        command = ["openssl", "enc", "-aes-128-cbc", direction, "-K", secret[:16].hex(), "-iv", secret[16:32].hex()]
        return subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True).stdout

    def stored(self):
        """Every value, decrypted. It reads a copy, so that the program has to mend an unfinished write itself."""
        with tempfile.TemporaryDirectory() as folder:
            for file in self.data.glob("store.db*"):
                self.assertIn(file, (self.store, self.journal))
                shutil.copy(file, folder)
            with closing(sqlite3.connect(Path(folder) / self.store.name)) as store:
                self.assertEqual(store.execute("PRAGMA integrity_check").fetchall(), [("ok",)])
                rows = store.execute("SELECT key, value FROM kv").fetchall()
        values = {key: self.cipher("-d", base64.b64decode(value, validate=True)) for key, value in rows}
        values[SETTINGS] = json.loads(values[SETTINGS])
        values[SETTINGS].pop("_Ticks", None)
        return values

    def assert_stored(self, found, expected):
        self.assertEqual(found[SETTINGS], expected[SETTINGS])
        self.assertEqual([key for key in found | expected if found.get(key) != expected.get(key)], [])

    @staticmethod
    def is_filled(values, slot):
        return values[SETTINGS]["_StateSaveConfig"][slot]["_Enable"]

    # The player. Each `ready_to` stops before the click that writes, and gives its place and a function that makes
    # the old values into the new, taking from those found what cannot be foreseen.

    def open_menu(self):
        self.game = self.start()
        self.xdotool("windowmove", self.window(), 0, 0)
        self.see_game()
        self.repeat_until("the menu was open", ("key", "p"), lambda: self.shows(SAVE_ROW, ROW))

    def quit(self):
        self.game.terminate()
        self.assertEqual(self.end_of(self.game)[0], 0)

    def at_rest(self, area):
        sights = [None]

        def rests():
            time.sleep(0.3)
            sights.append(self.pixels(**area))
            return sights[-1] == sights[-2]
        self.wait_until(self.game, "the screen stood still", rests)
        return sights[-1]

    def change(self, area, point):
        before = self.at_rest(area)
        self.repeat_until(f"a click at {point} was taken", self.click(point), lambda: self.pixels(**area) != before)
        self.at_rest(area)

    def ready_to_write_slot(self, old, slot, delete=False):
        self.change(CAPTION, SAVE_ROW)
        x, y = FIRST_BIN if delete else FIRST_SLOT
        point = x + slot * SLOT_PITCH, y
        if self.is_filled(old, slot):
            self.repeat_until("the question was asked", self.click(point), lambda: not self.shows(HEADER, PANEL))
            point = YES

        def apply(values, found):
            key = f"Original{slot}"
            self.assertTrue(found.get(key) != values.get(key), "The slot has not been written")
            self.assertEqual(len(found[key]) > THUMBNAIL_BYTES, not delete)
            values[key] = found[key]
            values[SETTINGS]["_StateSaveConfig"][slot]["_Enable"] = not delete
        return point, apply

    def ready_to_commit(self):
        self.change(CAPTION, SETTINGS_ROW)
        self.change(CAPTION, USER_ROW)
        self.change(SWITCH, RANKINGS_SWITCH)

        def apply(values, _found):
            values[SETTINGS]["_UserConfig"]["_OnlineRankingRegistration"] ^= True
        return RETURN, apply

    def begin_write(self, point):
        """Returns the moment that the write begins, which its journal shows in the folder's time."""
        def has_begun():
            return self.data.stat().st_mtime_ns != before or self.store.stat().st_mtime_ns != store_before
        before, store_before = self.data.stat().st_mtime_ns, self.store.stat().st_mtime_ns
        for _ in range(PATIENCE_SECONDS // 3):
            self.at_rest(CAPTION)
            self.xdotool("mousemove", *point, "sleep", 0.1, "mousedown", 1, "sleep", 0.1)
            self._spawn(["xdotool", "mouseup", "1"], env=self.environment)
            if self.spin_until(has_begun, 3):
                return
        self.fail("Nothing was written")

    @staticmethod
    def spin_until(holds, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if holds():
                return True
        return False

    def assert_new(self, found, old, apply):
        new = copy.deepcopy(old)
        apply(new, found)
        self.assert_stored(found, new)

    def test_a_kill_leaves_the_old_or_the_new(self):
        dice = random.Random(os.environ.get("SEED", "1"))
        outcomes = collections.Counter()
        old = self.stored()
        for number in range(KILLS):
            self.open_menu()
            self.assert_stored(self.stored(), old)
            slot = dice.randrange(SLOTS)
            delete = self.is_filled(old, slot) and dice.random() < 0.4
            point, apply = self.ready_to_commit() if number % 3 == 1 else self.ready_to_write_slot(old, slot, delete)

            # While the journal is written, while the store itself is, or just when both are done.
            untouched = self.store.stat().st_mtime_ns
            moment = dice.choice([lambda: True, lambda: self.store.stat().st_mtime_ns != untouched,
                                  lambda: not self.journal.exists()])
            self.begin_write(point)
            self.spin_until(moment, 3)
            self.spin_until(lambda: False, dice.choice([0, 0.0002, 0.002]) * dice.random())
            self.game.kill()
            self.end_of(self.game)

            found = self.stored()
            if found != old:
                self.assert_new(found, old, apply)
            outcomes["old" if found == old else "new"] += 1
            outcomes["store half written"] += found == old and self.store.stat().st_mtime_ns != untouched
            old = found

        self.open_menu()
        self.assert_stored(self.stored(), old)
        print(dict(outcomes))

    def leave_room(self, size):
        resource.prlimit(self.game.pid, resource.RLIMIT_FSIZE, (size, size))

    def write_with_room(self, old, point, apply):
        self.begin_write(point)
        self.quit()
        found = self.stored()
        self.assert_new(found, old, apply)
        return found

    def test_a_full_disk_loses_nothing(self):
        old = self.stored()
        self.open_menu()
        old = self.write_with_room(old, *self.ready_to_write_slot(old, 0))

        # No room for anything, for only part of the journal, and for the journal but no further slot.
        for room, slot in (0, None), (64 * 1024, 0), (self.store.stat().st_size + 64 * 1024, 1):
            self.open_menu()
            point, apply = self.ready_to_commit() if slot is None else self.ready_to_write_slot(old, slot)
            self.leave_room(room)
            self.begin_write(point)
            self.quit()
            self.assert_stored(self.stored(), old)

        self.open_menu()
        self.write_with_room(old, *self.ready_to_write_slot(old, 1))


if __name__ == "__main__":
    unittest.main()

"""Puzzles opened from the desktop: a file named on the command line opens
after start-up, and a later start hands its file to the running game."""

import os
import unittest

from harness import GAME, MAIN_TITLE, PlaythroughCase, grid_size, read_record, wait_until


class OpenFiles(PlaythroughCase):
    def test_command_line_file_and_hand_over_to_the_running_game(self):
        pocket = self.copy_demo("pocket")
        # A file outside the puzzle folder, named relative to the caller's folder.
        elsewhere = os.path.join(self.root, "elsewhere")
        os.makedirs(elsewhere)
        meadow = self.copy_demo("meadow")
        moved = os.path.join(elsewhere, "meadow.xwd")
        os.rename(meadow, moved)

        self.game = self._spawn([GAME, pocket], "game", cwd=self.env["HOME"])
        main = self.wait_window(MAIN_TITLE)
        self.wait_until_maximised(main)
        self.wait_grid(grid_size(read_record(pocket)), fail_on_error_box=True)
        self.assertEqual(self.read_settings().get("CurrentPuzzle"), pocket)

        # A second start with another file ends at once and the first game
        # shows that file.
        second = self._spawn([GAME, "meadow.xwd"], "second", cwd=elsewhere)
        self.assertEqual(second.wait(15), 0)
        self.wait_grid(grid_size(read_record(moved)), fail_on_error_box=True)
        wait_until(lambda: self.read_settings().get("CurrentPuzzle") == moved, 10,
                   "the handed-over puzzle to be current")
        self.assertEqual(len(self.find_windows(MAIN_TITLE)), 1)
        self.quit_game()


if __name__ == "__main__":
    unittest.main()

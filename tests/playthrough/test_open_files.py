"""Puzzles opened from the desktop: a file named on the command line opens
after start-up, and a later start hands its file to the running game."""

import os
import shutil
import unittest

from harness import GAME, MAIN_TITLE, PlaythroughCase, grid_size, read_record, wait_until

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "model", "data")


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

    def test_crossword_of_another_format_is_imported_beside_itself(self):
        downloads = os.path.join(self.root, "downloads")
        os.makedirs(downloads)
        source = os.path.join(downloads, "tiny.puz")
        shutil.copyfile(os.path.join(DATA, "tiny.puz"), source)
        bad = os.path.join(downloads, "scrambled.puz")
        shutil.copyfile(os.path.join(DATA, "scrambled.puz"), bad)

        self.game = self._spawn([GAME, source], "game", cwd=self.env["HOME"])
        main = self.wait_window(MAIN_TITLE)
        self.wait_until_maximised(main)
        self.wait_grid(4, fail_on_error_box=True)
        imported = os.path.join(downloads, "tiny.xwd")
        self.assertEqual(self.read_settings().get("CurrentPuzzle"), imported)
        self.assertEqual(len(read_record(imported)), 17818)

        # One the game cannot hold: the reason, nothing written, the puzzle kept.
        second = self._spawn([GAME, bad], "second", cwd=downloads)
        self.assertEqual(second.wait(15), 0)
        self.assertEqual(self.message_text("Error"),
                         "scrambled.puz cannot be opened: its answers are scrambled; unlock the "
                         "puzzle where it was made, then import it.")
        self.key("Return")
        self.wait_window_gone("Error")
        self.assertFalse(os.path.exists(os.path.join(downloads, "scrambled.xwd")))
        self.assertEqual(self.read_settings().get("CurrentPuzzle"), imported)
        self.quit_game()


if __name__ == "__main__":
    unittest.main()

"""The history items of the Puzzle menu."""

import os
import tempfile
import unittest

from harness import PlaythroughCase

MISSING = "Unable to locate this puzzle from path in history list."


class History(PlaythroughCase):
    def test_item_1_reopens_after_a_restart_elsewhere(self):
        path = self.copy_demo("pocket")
        with tempfile.TemporaryDirectory() as first, tempfile.TemporaryDirectory() as second:
            self.start_game(cwd=first)
            self.solve("pocket")
            self.assert_grid_shows(path)
            self.quit_game()

            main = self.start_game(cwd=second)
            self.menu("p", "1")
            self.assert_grid_shows(path)
            self.assertTrue(self.is_maximised(main))
            self.quit_game()

    def test_item_of_a_deleted_file_says_so_and_the_puzzle_stays(self):
        pocket = self.copy_demo("pocket")
        meadow = self.copy_demo("meadow")
        self.start_game()
        self.solve("pocket")
        self.assert_grid_shows(pocket)
        self.solve("meadow")
        self.assert_grid_shows(meadow)
        os.remove(pocket)
        self.menu("p", "2")  # 1 is the open puzzle, 2 the one before
        self.assertEqual(self.message_text("Error"), MISSING)
        self.key("Return")
        self.wait_window_gone("Error")
        self.assert_grid_shows(meadow)
        self.quit_game()


if __name__ == "__main__":
    unittest.main()

"""Opening a puzzle through Puzzle > Solve...: the grid on screen."""

import os
import unittest

from harness import PlaythroughCase


class Open(PlaythroughCase):
    def test_solve_opens_maximised_with_black_squares_in_place(self):
        for name in ("pocket", "meadow", "sunday"):
            self.copy_demo(name)
        main = self.start_game()
        self.solve("meadow")
        self.wait_until_maximised(main)
        self.assert_grid_shows(os.path.join(self.puzzle_folder, "meadow.xwd"))
        self.quit_game()

    def test_file_named_in_capitals_is_listed_and_opens(self):
        path = self.copy_demo("pocket", as_name="CAPS.XWD")
        self.start_game()
        self.solve("CAPS")
        self.assert_grid_shows(path)
        self.quit_game()


if __name__ == "__main__":
    unittest.main()

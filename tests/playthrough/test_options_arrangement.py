"""The Options menu's clue bar and mouse entries with a puzzle open: the bar
moves to the top edge and back (the grid moves with the client area), and
swapped buttons make a left click pick the down word."""

import unittest

from harness import PlaythroughCase, inner, is_yellow, wait_until

CLUE_BAR_HEIGHT = 23


class OptionsArrangement(PlaythroughCase):
    def test_clue_bar_edge_and_swapped_mouse(self):
        path, main, size, left, top, cell = self.open_demo("pocket")

        self.menu("o", "b")  # Clue Bar Top
        wait_until(lambda: self.wait_grid(size)[2] == top + CLUE_BAR_HEIGHT, 10,
                   "the grid below the clue bar")
        self.assertEqual(self.read_settings().get("CluesOnBottom"), 0)

        self.menu("o", "b")  # now Clue Bar Bottom
        wait_until(lambda: self.wait_grid(size)[2] == top, 10, "the grid back at the top")
        self.assertEqual(self.read_settings().get("CluesOnBottom"), 1)

        self.menu("o", "m")  # Swap Mouse
        wait_until(lambda: self.read_settings().get("MouseDir") == 2, 10, "MouseDir 2")
        # pocket's first column below the black corner is the down word R I B S.
        grid = (left, top, cell)
        self.click_square(grid, 1, 2)
        shot = self.wait_screen(lambda s: s.count(inner(grid, 1, 4), is_yellow) > 0,
                                "the down word in yellow")
        self.assertEqual(shot.count(inner(grid, 2, 2), is_yellow), 0,
                         "the across word is not picked")
        self.quit_game()


if __name__ == "__main__":
    unittest.main()

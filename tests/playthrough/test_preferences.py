"""The preferences dialog with a puzzle open: ticking CLASSIC and saving
splits the clues into an Across and a Down window beside the grid, three
windows in all, and puts the clue numbers into the grid's squares at once."""

import unittest

from harness import PlaythroughCase, wait_until

# pocket.xwd: the black corner at (1, 1); (2, 1) and (1, 2) start words,
# (3, 3) starts none.
WORD_STARTS = [(2, 1), (3, 1), (1, 2)]
INSIDE_WORDS = [(3, 3), (4, 4)]


class Preferences(PlaythroughCase):
    def test_classic_look_switched_on_with_a_puzzle_open(self):
        path, main, size, left, top, cell = self.open_demo("pocket")
        column = left + size * cell + 40  # through the clue windows

        def windows_beside(shot, top):
            """Windows met going down the column from the grid's top."""
            return shot.windows_down(column, top, top + size * cell + 40)

        shot = self.screenshot()
        self.assertEqual(windows_beside(shot, top), 1, "one Clues window")
        self.assertEqual([shot.ink(left, top, cell, x, y) for x, y in WORD_STARTS], [0, 0, 0],
                         "no numbers in the plain look")

        self.switch_classic_look()
        self.assertEqual(self.read_settings().get("ClassicLook"), 1)

        def classic_shown():
            shot, left2, top2, cell2 = self.wait_grid(size)
            numbered = all(shot.ink(left2, top2, cell2, x, y) > 0 for x, y in WORD_STARTS)
            plain = all(shot.ink(left2, top2, cell2, x, y) == 0 for x, y in INSIDE_WORDS)
            return windows_beside(shot, top2) == 2 and numbered and plain

        wait_until(classic_shown, 15, "Across and Down windows and a numbered grid")
        self.quit_game()


if __name__ == "__main__":
    unittest.main()

"""The clue list: a clue clicked in the list makes its word the grid's
current word, with the cursor on the word's first square, so that the
answer typed next fills that word."""

import unittest

from harness import (PlaythroughCase, entry, inner, is_ink, is_selection, is_yellow, read_record,
                     wait_until)

# pocket.xwd:  # C A R D     The plain look lists every clue in slot order:
#              R A D I O     1A 1D 2D 3D 4D 5A 5D 6A 7A 8A, so entry 6 is
#              I C O N S     5 Down: column 1 from row 2, RIBS.
#              B A R G E
#              S O N S #
FIVE_DOWN = 6


class ClueList(PlaythroughCase):
    def test_clue_clicked_in_the_list_moves_the_cursor(self):
        path, main, size, left, top, cell = self.open_demo("pocket")
        grid = (left, top, cell)

        # The "Clues" window stands right of the grid with its top edge level
        # with the grid's, so its first entry is just below the grid's top.
        # A column near its right edge is clear of the clues' text.
        grid_right = left + size * cell
        self.click(grid_right + 60, top + 8)
        main_x, _, main_width, _ = self.geometry(main)
        probe_x = min(grid_right + 300, main_x + main_width - 60)

        def band(shot):
            ys = [y for y in range(top, top + 400) if is_selection(shot.pixel(probe_x, y))]
            return ys and (ys[0], ys[-1])

        first = wait_until(lambda: band(self.screenshot()), 10, "the first clue selected")
        height = first[1] - first[0] + 1

        self.click(grid_right + 60, first[0] + FIVE_DOWN * height + height // 2)
        shot = wait_until(
            lambda: (lambda s: all(s.count(inner(grid, 1, y), is_yellow) > 0 for y in range(2, 6))
                     and s)(self.screenshot()),
            10, "5 Down highlighted in the grid")
        self.assertEqual(shot.count(inner(grid, 2, 1), is_yellow), 0, "1 Across no longer current")
        self.assertEqual(band(shot)[0], first[0] + FIVE_DOWN * height, "5 Down selected")

        # The keyboard focus stayed in the list; the letters go to the grid,
        # from the word's first square down.
        self.type("ribs")
        wait_until(lambda: (lambda s: all(s.count(inner(grid, 1, y), is_ink) > 0
                                          for y in range(2, 6)))(self.screenshot()),
                   10, "the typed letters in column 1")
        before = read_record(path)
        self.key("ctrl+s")
        wait_until(lambda: read_record(path) != before, 10, "the save")
        record = read_record(path)
        self.assertEqual(bytes(entry(record, 1, y) for y in range(2, 6)), b"RIBS")
        self.assertEqual(entry(record, 2, 1), 0, "nothing typed into 1 Across")


if __name__ == "__main__":
    unittest.main()

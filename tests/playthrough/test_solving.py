"""Solving in the grid: a click and a typed word, saving with Ctrl+S,
reverting to the saved file, and the answers shown while the reveal button
is held down."""

import unittest

from harness import (BLOCK, CHEAT_BUTTON, PlaythroughCase, answer, entries_of, entry, inner,
                     is_ink, is_yellow, read_record, wait_until)

# pocket.xwd:  # C A R D
#              R A D I O
#              I C O N S
#              B A R G E
#              S O N S #


def is_grey(rgb):
    r, g, b = rgb
    return max(r, g, b) - min(r, g, b) < 12 and 96 <= r <= 160


class Solving(PlaythroughCase):
    def open_pocket(self):
        self.path, self.main, self.size, self.left, self.top, self.cell = self.open_demo("pocket")
        self.grid = (self.left, self.top, self.cell)

    def inner(self, x, y):
        return inner(self.grid, x, y)

    def letter_squares(self):
        record = read_record(self.path)
        return [(x, y) for y in range(1, self.size + 1) for x in range(1, self.size + 1)
                if answer(record, x, y) != BLOCK]

    def test_click_and_typed_word_show_in_grid_and_file_after_ctrl_s(self):
        self.open_pocket()
        before = entries_of(self.path)
        self.click_square(self.grid, 2, 1)
        shot = self.wait_screen(lambda s: s.count(self.inner(4, 1), is_yellow) > 0,
                                "the clicked word in yellow")
        self.assertEqual(shot.count(self.inner(2, 3), is_yellow), 0)

        self.type("card")
        shot = self.wait_screen(lambda s: all(s.count(self.inner(x, 1), is_ink) > 0
                                              for x in range(2, 6)),
                                "the typed letters in the grid")
        # Past the word's end no word is current: no yellow anywhere.
        self.assertEqual(shot.count(self.inner(5, 1), is_yellow), 0)
        self.assertEqual(entries_of(self.path), before, "nothing written before saving")

        self.key("ctrl+s")
        wait_until(lambda: entries_of(self.path) != before, 10, "the save")
        record = read_record(self.path)
        self.assertEqual([entry(record, x, 1) for x in range(2, 6)], list(b"CARD"))
        self.assertEqual(sum(1 for b in entries_of(self.path) if b), 4)
        self.quit_game()

    def test_revert_restores_the_saved_letters(self):
        self.open_pocket()
        self.click_square(self.grid, 1, 2)
        self.type("rad")
        self.key("ctrl+s")
        wait_until(lambda: entry(read_record(self.path), 3, 2) == ord("D"), 10, "the save")
        saved = read_record(self.path)

        self.click_square(self.grid, 1, 3)
        self.type("ico")
        self.wait_screen(lambda s: s.count(self.inner(3, 3), is_ink) > 0, "the unsaved letters")
        self.menu("o", "r")
        self.wait_window("Confirm")
        self.key("Return")  # Yes
        self.wait_window_gone("Confirm")
        shot = self.wait_screen(lambda s: s.count(self.inner(1, 3), is_ink) == 0,
                                "the unsaved letters gone")
        for x in range(1, 4):
            self.assertEqual(shot.count(self.inner(x, 3), is_ink), 0)
            self.assertGreater(shot.count(self.inner(x, 2), is_ink), 0)
        # No word is current after reverting, and the file is as saved.
        self.assertEqual(shot.count((self.left, self.top, self.cell * self.size,
                                     self.cell * self.size), is_yellow), 0)
        self.assertEqual(read_record(self.path), saved)

        # Typing does nothing until a square is chosen; closing writes nothing new.
        self.type("x")
        self.quit_game()
        self.assertEqual(read_record(self.path), saved)

    def test_answers_show_in_grey_while_the_reveal_button_is_held(self):
        self.open_pocket()
        self.click_square(self.grid, 2, 1)
        self.type("c")
        self.wait_screen(lambda s: s.count(self.inner(2, 1), is_ink) > 0, "the typed letter")
        empty = [sq for sq in self.letter_squares() if sq != (2, 1)]

        cx, cy, _, _ = self.geometry(self.main)
        self.x("xdotool", "mousemove", "--sync", str(cx + CHEAT_BUTTON[0]),
               str(cy + CHEAT_BUTTON[1]), "mousedown", "1")
        try:
            shot = self.wait_screen(
                lambda s: all(s.count(self.inner(x, y), is_grey) > 0 for x, y in empty),
                "every answer in grey")
            for x, y in self.letter_squares():
                self.assertEqual(shot.count(self.inner(x, y), is_ink), 0, f"square {x},{y}")
                self.assertEqual(shot.count(self.inner(x, y), is_yellow), 0, f"square {x},{y}")
        finally:
            self.x("xdotool", "mouseup", "1")

        shot = self.wait_screen(lambda s: s.count(self.inner(3, 1), is_yellow) > 0,
                                "the entries and the highlight back")
        for x, y in empty:
            self.assertEqual(shot.count(self.inner(x, y), is_grey), 0, f"square {x},{y}")
        self.assertGreater(shot.count(self.inner(2, 1), is_ink), 0)
        # Nothing was written into the entries.
        self.key("ctrl+s")
        wait_until(lambda: entry(read_record(self.path), 2, 1) == ord("C"), 10, "the save")
        self.assertEqual(sum(1 for b in entries_of(self.path) if b), 1)
        self.quit_game()


if __name__ == "__main__":
    unittest.main()

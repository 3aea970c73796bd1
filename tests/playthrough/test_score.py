"""Scoring from the Options menu: the errors of a wrong grid crossed out in
red, and a solved puzzle sent to the trash."""

import os
import unittest

from harness import (BLOCK, CARD_TITLE, PlaythroughCase, answer, fill_answers, grid_size,
                     read_record, wait_until)


def is_red(rgb):
    r, g, b = rgb
    return r > 200 and g < 60 and b < 60


class Score(PlaythroughCase):
    def score(self, access_key):
        """Options > Score Puzzle, then the card's button by its access key."""
        self.menu("o", "s")
        self.wait_window(CARD_TITLE, timeout=20)  # after the celebration, if any
        self.key("alt+" + access_key)
        self.wait_window_gone(CARD_TITLE)

    def first_letter_square(self, path):
        record = read_record(path)
        size = grid_size(record)
        return next((x, y) for y in range(1, size + 1) for x in range(1, size + 1)
                    if answer(record, x, y) != BLOCK)

    def test_show_errors_crosses_out_the_wrong_square(self):
        path = self.copy_demo("pocket")
        wrong = self.first_letter_square(path)
        size = fill_answers(path, wrong=[wrong])
        self.start_game()
        self.solve("pocket")
        self.wait_grid(size, fail_on_error_box=True)  # filled in: the centres carry letters

        self.score("e")  # Show Errors
        x, y = wrong

        def crossed():
            shot, left, top, cell = self.wait_grid(size)
            inside = (left + (x - 1) * cell + 1, top + (y - 1) * cell + 1, cell - 1, cell - 1)
            whole = (left, top, size * cell + 1, size * cell + 1)
            red = shot.count(inside, is_red)
            return red > cell and red == shot.count(whole, is_red) and red

        wait_until(crossed, 10, "a red cross over the wrong square only")
        self.quit_game()

    def test_recycle_bin_moves_the_solved_puzzle_to_the_trash(self):
        path = self.copy_demo("pocket")
        size = fill_answers(path)
        with open(path, "rb") as f:
            solved = f.read()
        self.start_game()
        self.solve("pocket")
        self.wait_grid(size, fail_on_error_box=True)

        self.score("r")  # Recycle Bin
        trashed = os.path.join(self.env["XDG_DATA_HOME"], "Trash", "files", "pocket.xwd")
        wait_until(lambda: os.path.exists(trashed), 10, "the file in the trash")
        self.assertFalse(os.path.exists(path))
        with open(trashed, "rb") as f:
            self.assertEqual(f.read(), solved)

        # The history no longer lists it, and closing writes nothing back.
        self.quit_game()
        history = [v for k, v in self.read_settings().items()
                   if k.startswith("HistoryPuzzle") or k == "CurrentPuzzle"]
        self.assertFalse([h for h in history if "pocket" in h.lower()], history)
        self.assertFalse(os.path.exists(path))


if __name__ == "__main__":
    unittest.main()

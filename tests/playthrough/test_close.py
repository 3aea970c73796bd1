"""Closing the game with a puzzle open."""

import unittest

from harness import BLOCK, PlaythroughCase, answer, grid_size, read_record, set_entry


class Close(PlaythroughCase):
    def test_closing_leaves_a_file_with_letters_byte_identical(self):
        path = self.copy_demo("pocket")
        record = read_record(path)
        size = grid_size(record)
        # Letters written into the file before the game starts: a few right,
        # one wrong, one in lower case.
        squares = [(x, y) for y in range(1, size + 1) for x in range(1, size + 1)
                   if answer(record, x, y) != BLOCK][:6]
        for x, y in squares:
            set_entry(record, x, y, answer(record, x, y))
        set_entry(record, *squares[-2], ord("Q"))
        set_entry(record, *squares[-1], ord("e"))
        with open(path, "wb") as f:
            f.write(record)

        self.start_game()
        self.solve("pocket")
        shot, left, top, cell = self.wait_grid(size, fail_on_error_box=True)
        for x, y in squares:
            self.assertGreater(shot.ink(left, top, cell, x, y), cell, f"letter at {(x, y)}")
        empty = [(x, y) for y in range(1, size + 1) for x in range(1, size + 1)
                 if answer(record, x, y) != BLOCK and (x, y) not in squares]
        self.assertEqual(shot.ink(left, top, cell, *empty[0]), 0)
        self.quit_game()
        with open(path, "rb") as f:
            self.assertEqual(f.read(), bytes(record))


if __name__ == "__main__":
    unittest.main()

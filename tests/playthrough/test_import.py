"""A crossword of another format dropped into the puzzle folder: listed by
Puzzle > Solve..., imported and opened from there, typed into and saved; a
source the game cannot hold shows why and writes nothing."""

import os
import shutil
import unittest

from harness import OPEN_TITLE, PlaythroughCase, entry, read_record, wait_until

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "model", "data")


class Import(PlaythroughCase):
    def test_puz_opens_from_the_solve_dialog_and_saves_as_xwd(self):
        for name in ("tiny.puz", "scrambled.puz"):
            shutil.copyfile(os.path.join(DATA, name), os.path.join(self.puzzle_folder, name))
        self.start_game()

        # Refused: the reason in the error box, the dialog still open, nothing written.
        self.menu("p", "s")
        self.wait_window(OPEN_TITLE)
        self.type("scr")
        self.key("Return")
        text = self.message_text("Error")
        self.assertEqual(text, "scrambled.puz cannot be opened: its answers are scrambled; unlock the "
                               "puzzle where it was made, then import it.")
        self.key("Return")
        self.wait_window_gone("Error")
        self.assertTrue(self.find_windows(OPEN_TITLE))
        self.assertFalse(os.path.exists(os.path.join(self.puzzle_folder, "scrambled.xwd")))
        self.key("Escape")
        self.wait_window_gone(OPEN_TITLE)

        # Imported beside its source and opened: 4 x 3 padded to 4 x 4.
        self.solve("tiny")
        path = os.path.join(self.puzzle_folder, "tiny.xwd")
        shot, left, top, cell = self.wait_grid(4, fail_on_error_box=True)
        before = read_record(path)
        # Black squares probed off-centre: the imported letters fill the centres.
        black = [(x, y) for y in range(1, 5) for x in range(1, 5)
                 if shot.is_dark(left + (x - 1) * cell + cell // 5, top + (y - 1) * cell + cell // 5)]
        self.assertEqual(black, [(2, 2), (1, 4), (2, 4), (3, 4), (4, 4)])
        # The fill came in as entries: S at (1, 1), A at (3, 1).
        self.assertEqual([entry(before, x, 1) for x in range(1, 5)], [ord("S"), 0, ord("A"), 0])

        self.click_square((left, top, cell), 1, 3)
        self.type("arms")
        self.key("ctrl+s")
        wait_until(lambda: entry(read_record(path), 1, 3) == ord("A"), 10, "the save")
        self.assertEqual([entry(read_record(path), x, 3) for x in range(1, 5)], list(b"ARMS"))

        # From now on the list offers the puzzle, not its source.
        self.menu("p", "s")
        self.wait_window(OPEN_TITLE)
        self.type("tiny")
        self.key("Return")
        self.wait_window_gone(OPEN_TITLE)
        self.assertEqual(entry(read_record(path), 1, 3), ord("A"))
        self.assertEqual(sorted(os.listdir(self.puzzle_folder)), ["scrambled.puz", "tiny.puz", "tiny.xwd"])
        self.quit_game()


if __name__ == "__main__":
    unittest.main()

"""A demo puzzle solved word by word with the solve-word button, then
scored: the card comes up with its navy "CONGRATULATIONS!" banner."""

import unittest

from harness import (BLOCK, CARD_BANNER, CARD_TITLE, WORD_BUTTON, PlaythroughCase, answer, inner,
                     is_ink, is_navy, read_record)


class SolveAndScore(PlaythroughCase):
    def test_solve_every_word_then_score_congratulates(self):
        path, main, size, left, top, cell = self.open_demo("pocket")
        record = read_record(path)
        grid = (left, top, cell)

        # The across words cover every letter square: a left click picks
        # the across word, the button fills it in.
        starts = [(x, y) for y in range(1, size + 1) for x in range(1, size + 1)
                  if answer(record, x, y) != BLOCK
                  and (x == 1 or answer(record, x - 1, y) == BLOCK)]
        for x, y in starts:
            self.click_square(grid, x, y)
            self.click_tool(main, WORD_BUTTON)

        letters = [(x, y) for y in range(1, size + 1) for x in range(1, size + 1)
                   if answer(record, x, y) != BLOCK]
        self.wait_screen(lambda s: all(s.count(inner(grid, x, y), is_ink) > 0 for x, y in letters),
                         "every square filled in")

        self.menu("o", "s")  # Score Puzzle
        card = self.wait_window(CARD_TITLE, timeout=30)  # after the celebration
        banner = self.on_screen(card, CARD_BANNER)
        self.wait_screen(lambda s: s.count(banner, is_navy) > 50, "the navy banner")
        # Navy only when correct: the wrong grid's banner is red.
        self.key("Escape")
        self.wait_window_gone(CARD_TITLE)
        self.quit_game()


if __name__ == "__main__":
    unittest.main()

"""A demo puzzle solved word by word with the solve-word button, then
scored: the card comes up with its navy "CONGRATULATIONS!" banner."""

import unittest

from harness import BLOCK, PlaythroughCase, answer, read_record, wait_until

# The solve-word button's place in the tool bar (design left 85, 25 x 26 at
# y = 2), below a menu bar of about 22 pixels.
WORD_BUTTON = (85 + 12, 22 + 2 + 13)
CARD_TITLE = "Score Card"
# The banner's label on the card's client area (8, 86, 243 x 27).
BANNER = (8, 86, 243, 27)


def is_navy(rgb):
    r, g, b = rgb
    return r < 40 and g < 40 and 90 < b < 170


def is_ink(rgb):
    return sum(rgb) < 3 * 64


class SolveAndScore(PlaythroughCase):
    def test_solve_every_word_then_score_congratulates(self):
        path, main, size, left, top, cell = self.open_demo("pocket")
        record = read_record(path)
        grid = (left, top, cell)
        cx, cy, _, _ = self.geometry(main)

        # The across words cover every letter square: a left click picks
        # the across word, the button fills it in.
        starts = [(x, y) for y in range(1, size + 1) for x in range(1, size + 1)
                  if answer(record, x, y) != BLOCK
                  and (x == 1 or answer(record, x - 1, y) == BLOCK)]
        for x, y in starts:
            self.click_square(grid, x, y)
            self.click(cx + WORD_BUTTON[0], cy + WORD_BUTTON[1])

        m = cell // 5
        letters = [(x, y) for y in range(1, size + 1) for x in range(1, size + 1)
                   if answer(record, x, y) != BLOCK]
        wait_until(lambda: (lambda s: all(
            s.count((left + (x - 1) * cell + m, top + (y - 1) * cell + m,
                     cell - 2 * m, cell - 2 * m), is_ink) > 0 for x, y in letters))(
                self.screenshot()), 10, "every square filled in")

        self.menu("o", "s")  # Score Puzzle
        card = self.wait_window(CARD_TITLE, timeout=30)  # after the celebration
        ox, oy, _, _ = self.geometry(card)
        wait_until(lambda: self.screenshot().count((ox + BANNER[0], oy + BANNER[1],
                                                    BANNER[2], BANNER[3]), is_navy) > 50,
                   10, "the navy banner")
        # Navy only when correct: the wrong grid's banner is red.
        self.key("Escape")
        self.wait_window_gone(CARD_TITLE)
        self.quit_game()


if __name__ == "__main__":
    unittest.main()

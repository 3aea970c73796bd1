"""The first start: the small window with the logo, and the menus open."""

import unittest

from harness import MAIN_TITLE, PlaythroughCase, wait_until


class FirstStart(PlaythroughCase):
    def test_small_window_with_logo_and_menus(self):
        main = self.start_game()
        x, y, w, h = self.geometry(main)
        self.assertFalse(self.is_maximised(main))
        # The logo panel (418 x 305) fills the client area below the tool bar.
        self.assertLess(abs(w - 422), 10, (w, h))
        self.assertGreater(h, 340)
        # The logo: a navy picture with a yellow word in a small grid.
        def navy(shot):
            return shot.count((x, y, w, h), lambda p: p[2] > 60 and p[0] < 60 and p[1] < 100)

        def yellow(shot):
            return shot.count((x, y, w, h), lambda p: p[0] > 200 and p[1] > 150 and p[2] < 100)

        self.wait_screen(lambda s: navy(s) > 300 * 200 and yellow(s) > 5 * 30 * 30, "the logo")

        for letter in "poth":
            self.menu(letter)
            self.key("Escape")
            wait_until(lambda: not self.popups(), 5, "the menu to close")

        # Puzzle > Exit ends the program.
        self.quit_game()


if __name__ == "__main__":
    unittest.main()

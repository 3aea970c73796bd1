"""Help at its contents and its index, and the about box; leaving the game
closes the help window."""

import unittest

from harness import PlaythroughCase

HELP_TITLE = "Lexaro 6 Game Help"
ABOUT_TITLE = "About Lexaro 6 Game Edition DEMO"


def is_white(p):
    return min(p) > 240


def is_dark(p):
    return max(p) < 90


class Help(PlaythroughCase):
    def page_ink(self, wid):
        """White and dark pixels in the right half of the help window, where
        the page is shown."""
        x, y, w, h = self.geometry(wid)
        shot = self.screenshot()
        area = (x + w // 2, y + 60, w // 2 - 20, h // 2)
        return shot.count(area, is_white), shot.count(area, is_dark)

    def test_contents_index_and_about(self):
        self.start_game()
        self.menu("h", "c")  # Help > Contents
        help_window = self.wait_window(HELP_TITLE)
        white, dark = self.page_ink(help_window)
        self.assertGreater(white, 20000)  # a page is shown...
        self.assertGreater(dark, 300)     # ...with text on it

        self.menu("h", "k")  # Help > Keyword Index: the same window
        self.wait_window(HELP_TITLE)
        self.assertEqual(self.find_windows(HELP_TITLE), [help_window])
        self.type("prin")
        self.key("Return")
        self.screenshot()

        self.menu("h", "a")  # Help > About...
        about = self.wait_window(ABOUT_TITLE)
        x, y, w, h = self.geometry(about)
        self.assertEqual((w, h), (339, 254))
        self.screenshot()
        self.key("Return")  # OK
        self.wait_window_gone(ABOUT_TITLE)

        self.quit_game()
        self.assertFalse(self.find_windows(HELP_TITLE))


if __name__ == "__main__":
    unittest.main()

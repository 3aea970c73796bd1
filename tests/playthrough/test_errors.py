"""An error raised while a window is being shown: the general error box, and the game goes on."""

import unittest

from harness import PlaythroughCase

GENERAL_TITLE = "Lexaro 6 Game Demo"


class Errors(PlaythroughCase):
    def test_bad_colour_setting_is_reported_and_the_game_goes_on(self):
        self.write_settings({"FilledSqColor": "NoColour"})
        self.copy_demo("pocket")
        self.start_game()
        self.solve("pocket")
        self.assertIn("NoColour", self.message_text(GENERAL_TITLE))
        self.key("Return")
        self.wait_window_gone(GENERAL_TITLE)
        # Still answering: a menu opens, and Exit ends the game cleanly.
        self.quit_game()


if __name__ == "__main__":
    unittest.main()

"""Input while the game waits (the save's progress bar, the celebration)
waits too: it never acts on a puzzle behind the command that is running."""

import os
import unittest

from harness import CARD_TITLE, SCORE_BUTTON, PlaythroughCase, fill_answers


def contents(path):
    with open(path, "rb") as f:
        return f.read()


class Waiting(PlaythroughCase):
    def trashed(self, name):
        return os.path.join(self.env["XDG_DATA_HOME"], "Trash", "files", name)

    def test_score_clicked_during_the_save_then_recycled_stays_in_the_trash(self):
        path = self.copy_demo("pocket")
        size = fill_answers(path)
        main = self.start_game()
        self.solve("pocket")
        self.wait_grid(size, fail_on_error_box=True)

        # Ctrl+S and at once a click on the score button, well inside the
        # save's 600 ms animation.
        x, y, _, _ = self.geometry(main)
        self.x("xdotool", "mousemove", "--sync", str(x + SCORE_BUTTON[0]), str(y + SCORE_BUTTON[1]))
        self.x("xdotool", "key", "ctrl+s", "click", "1")
        self.wait_window(CARD_TITLE, timeout=30)  # after the save and the celebration
        self.key("alt+r")  # Recycle Bin
        self.wait_window_gone(CARD_TITLE)

        self.wait_file(self.trashed("pocket.xwd"))
        # Nothing writes the file back: not the save, not closing.
        self.quit_game()
        self.assertFalse(os.path.exists(path))

    def test_history_chosen_during_the_celebration_leaves_that_puzzle_alone(self):
        other = self.copy_demo("kaffeepause")
        before = contents(other)
        path = self.copy_demo("pocket")
        size = fill_answers(path)
        self.start_game()
        self.solve("kaffeepause")
        self.solve("pocket")  # the history: 1 POCKET, 2 KAFFEEPAUSE
        self.wait_grid(size, fail_on_error_box=True)

        # Options > Score Puzzle, then Puzzle > 2 while the letters flash.
        self.menu("o")
        self.x("xdotool", "key", "--delay", "30", "s", "alt+p", "2")
        self.wait_window(CARD_TITLE, timeout=30)
        self.key("alt+r")  # Recycle Bin: the scored puzzle goes
        self.wait_window_gone(CARD_TITLE)

        self.wait_file(self.trashed("pocket.xwd"))
        self.assertFalse(os.path.exists(self.trashed("kaffeepause.xwd")))
        self.quit_game()
        self.assertEqual(contents(other), before)
        self.assertFalse(os.path.exists(path))
        # The keys typed during the celebration opened nothing afterwards.
        self.assertNotIn("KAFFEEPAUSE", self.read_settings().get("CurrentPuzzle", "").upper())


if __name__ == "__main__":
    unittest.main()

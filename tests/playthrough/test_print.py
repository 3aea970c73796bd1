"""Printing from the menu with no printer installed: a PDF in the puzzle folder."""

import os
import unittest

from harness import PlaythroughCase, pdf_text, wait_until


class Print(PlaythroughCase):
    def test_print_from_the_menu_writes_a_pdf_named_after_the_puzzle(self):
        self.copy_demo("sunday")
        self.start_game()
        self.solve("sunday")
        self.wait_grid(15, fail_on_error_box=True)
        pdf = os.path.join(self.puzzle_folder, "SUNDAY.pdf")
        self.assertFalse(os.path.exists(pdf))

        self.menu("p", "p")  # Puzzle > Print...
        self.wait_window("Confirm")
        self.key("Return")  # Yes
        text = wait_until(lambda: os.path.exists(pdf) and pdf_text(pdf), 30, "the PDF")
        self.assertIn("\u201cSUNDAY\u201d", text)
        self.assertIn("ACROSS", text)
        self.assertFalse(self.find_windows("Error"))

        # A second print leaves the first file alone.
        self.menu("p", "p")
        self.wait_window("Confirm")
        self.key("Return")
        second = os.path.join(self.puzzle_folder, "SUNDAY (2).pdf")
        wait_until(lambda: os.path.exists(second) and pdf_text(second), 30, "the second PDF")
        self.quit_game()


if __name__ == "__main__":
    unittest.main()

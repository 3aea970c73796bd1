"""A player's evening with the game, in one home from the first start to the
last quit: the 15 x 15 demo solved in part by hand in the plain look, saved,
continued from the history after a restart, finished with the solving aids in
the classic look and scored, started over, reverted, printed, timed with the
clock and put back in place with F9. Each step checks the screen, the puzzle
file and the settings file, since each builds on what the one before left."""

import os
import time
import unittest

from harness import (BLOCK, CARD_BANNER, CARD_CHEAT_NOTE, CARD_TITLE, ENTRIES, GRID, LETTER_BUTTON,
                     WORD_BUTTON, PlaythroughCase, answer, entry, grid_size, inner, is_ink, is_navy,
                     is_selection, is_yellow, pdf_text, read_record, wait_until)

ACROSS, DOWN = (1, 0), (0, 1)
HISTORY_MARK = " /s"
# The clock stands at the right end of the tool bar: 115 x 26 from the main
# window's right edge less 110, 2 below the tool bar's top, under a menu bar
# of about 22 pixels. Its pause button is at (1, 3), 20 x 20.
CLOCK_FROM_RIGHT, CLOCK_TOP = 110, 22 + 2
PAUSE_BUTTON = (1 + 10, 3 + 10)
CLUE_BAR_HEIGHT = 23


class Evening(PlaythroughCase):
    def test_a_players_evening(self):
        self.path = self.copy_demo("sunday")
        self.original = read_record(self.path)
        self.size = grid_size(self.original)
        self.assertEqual(self.size, 15)
        self.assertEqual(self.file_entries(), {}, "the demo comes empty")

        self.first_start_and_some_words_by_hand()
        self.save_quit_and_continue_from_the_history()
        self.classic_look_solving_aids_and_score()
        self.start_over_revert_print_clock_arrange_and_quit()

    # --- the steps -------------------------------------------------------

    def first_start_and_some_words_by_hand(self):
        self.main = self.start_game()
        self.assertFalse(self.is_maximised(self.main))
        self.assertLess(abs(self.geometry(self.main)[2] - 422), 10, "the first look's width")
        self.assertFalse(self.history(), "no history on a first start")

        self.solve("sunday")
        self.wait_until_maximised(self.main)
        self.locate_grid()
        settings = self.read_settings()
        self.assertEqual(settings.get("CurrentPuzzle"), self.path)
        self.assertEqual(self.history(), [self.path + HISTORY_MARK])
        shot = self.screenshot()
        self.assertEqual(self.list_selection(shot), 0, "no clue chosen yet")
        self.assertEqual(self.clue_bar_ink(shot), 0, "an empty clue bar")

        typed = {}
        # A left click chooses the across word, highlights it, selects its
        # clue in the list and shows it in the clue bar; the typed answer
        # fills the word and ends it.
        word = self.choose(2, 1, ACROSS)
        self.wait_screen(lambda s: self.list_selection(s) and self.clue_bar_ink(s),
                         "the clue selected and in the clue bar")
        self.type(self.solution(word).lower())
        typed.update(self.answers(word))
        self.wait_letters(word)
        self.wait_screen(lambda s: not self.list_selection(s) and not self.clue_bar_ink(s),
                         "no clue once the word is done")

        # A right click chooses the down word.
        word = self.choose(2, 2, DOWN)
        self.type(self.solution(word).lower())
        typed.update(self.answers(word))

        # A slip mended: Backspace steps back without erasing, the next
        # letter replaces the wrong one.
        word = self.choose(11, 1, ACROSS)
        text = self.solution(word).lower()
        slip = "x" if text[-2] != "x" else "q"
        self.type(text[:-2] + slip)
        self.key("BackSpace")
        self.type(text[-2:])
        typed.update(self.answers(word))

        # The arrow keys: Down from the cursor turns to the down word of the
        # square below.
        first = self.choose(7, 1, ACROSS)
        self.type(self.solution(first[:1]).lower())
        typed.update(self.answers(first[:1]))
        self.key("Down")
        word = self.word(first[1][0], first[1][1] + 1, DOWN)
        self.wait_screen(lambda s: self.all_yellow(s, word), "the down word after the Down key")
        self.type(self.solution(word).lower())
        typed.update(self.answers(word))

        shot = self.wait_letters(typed)
        self.assert_letters(shot, typed)
        self.assertEqual(self.yellow_in_grid(shot), 0, "no word current after the last")
        self.assertEqual(self.file_entries(), {}, "nothing written before saving")
        self.typed = typed

    def save_quit_and_continue_from_the_history(self):
        self.key("ctrl+s")
        wait_until(lambda: self.file_entries() == self.typed, 10, "the letters saved")
        self.assert_only_entries_changed()
        self.quit_game()
        self.assertEqual(self.history(), [self.path + HISTORY_MARK])
        self.assertEqual(self.file_entries(), self.typed, "closing after a save writes the same")

        self.main = self.start_game()
        self.assertFalse(self.is_maximised(self.main), "a start reopens nothing by itself")
        self.menu("p", "1")  # the history's first entry
        self.wait_until_maximised(self.main)
        self.locate_grid()
        shot = self.wait_letters(self.typed)
        self.assert_letters(shot, self.typed)

    def classic_look_solving_aids_and_score(self):
        self.assertEqual(self.clue_windows(self.screenshot()), 1, "one Clues window")
        self.switch_classic_look()
        settings = self.read_settings()
        self.assertEqual(settings.get("ClassicLook"), 1)
        # Saved without a custom arrangement: the automatic one, stored as such.
        for key in ("ScreenBoundsGrid", "ScreenBoundsClues", "ScreenBoundsDownClues"):
            self.assertEqual(settings.get(key), "", key)
        self.assertEqual(settings.get("CluesOnBottom"), 1)

        starts = [sq for sq in self.letter_squares() if self.starts_word(*sq)]
        inside = [sq for sq in self.letter_squares()
                  if not self.starts_word(*sq) and sq not in self.typed]

        def classic_shown():
            shot = self.locate_grid()
            return (self.clue_windows(shot) == 2
                    and all(shot.ink(*self.grid, x, y) > 0 for x, y in starts)
                    and all(shot.ink(*self.grid, x, y) == 0 for x, y in inside) and shot)

        shot = wait_until(classic_shown, 15, "Across and Down windows beside a numbered grid")
        # The work area's square, of which the grid window then takes one
        # pixel or more off to make room for its caption.
        self.assertGreater(settings.get("ScreenSquare"), self.grid[2])
        self.assert_letters(shot, self.typed)

        # Solve letter twice, then Solve word for the rest of that word.
        word = self.choose(1, 3, ACROSS)
        self.click_tool(self.main, LETTER_BUTTON)
        self.click_tool(self.main, LETTER_BUTTON)
        self.wait_letters(set(self.typed) | set(word[:2]))
        self.click_tool(self.main, WORD_BUTTON)
        solved = dict(self.typed)
        solved.update(self.answers(word))
        self.wait_letters(solved)
        # Every other across word not yet whole: its first square, Solve word.
        cx, cy, _, _ = self.geometry(self.main)
        for x, y in self.letter_squares():
            word = self.word(x, y, ACROSS)
            if not self.starts_word(x, y, ACROSS) or all(sq in solved for sq in word):
                continue
            sx, sy = self.centre(x, y)
            self.x("xdotool", "mousemove", "--sync", str(sx), str(sy), "click", "1",
                   "mousemove", "--sync", str(cx + WORD_BUTTON[0]), str(cy + WORD_BUTTON[1]),
                   "click", "1")
            solved.update(self.answers(word))
        self.assertEqual(sorted(solved), self.letter_squares())
        shot = self.wait_letters(solved, timeout=30)
        self.assertEqual(self.yellow_in_grid(shot), 0)
        self.assertEqual(self.file_entries(), self.typed, "the aids save nothing")

        self.menu("o", "s")  # Score Puzzle
        card = self.wait_window(CARD_TITLE, timeout=30)  # after the celebration
        banner = self.on_screen(card, CARD_BANNER)
        shot = self.wait_screen(lambda s: s.count(banner, is_navy) > 50,
                                "CONGRATULATIONS! in navy")
        self.assertGreater(shot.count(self.on_screen(card, CARD_CHEAT_NOTE), is_navy), 10,
                           "(but you cheated)")

    def start_over_revert_print_clock_arrange_and_quit(self):
        self.key("alt+s")  # the card's Start Over
        self.wait_window_gone(CARD_TITLE)
        wait_until(lambda: self.file_entries() == {}, 10, "the empty grid saved")
        self.assert_only_entries_changed()
        shot = self.wait_letters({})
        self.assertEqual(self.yellow_in_grid(shot), 0)

        # Letters typed after the start over, then Revert to Saved: the empty grid.
        word = self.choose(2, 1, ACROSS)
        self.type(self.solution(word).lower())
        self.wait_letters(word)
        self.menu("o", "r")  # Revert to Saved
        self.wait_window("Confirm")
        self.key("Return")  # Yes
        self.wait_window_gone("Confirm")
        shot = self.wait_letters({})
        self.assertEqual(self.yellow_in_grid(shot), 0)
        self.assertEqual(self.file_entries(), {})

        # Printing with no printer installed: a PDF beside the puzzle.
        pdf = os.path.join(self.puzzle_folder, "SUNDAY.pdf")
        self.menu("p", "p")  # Print...
        self.wait_window("Confirm")
        self.key("Return")  # Yes
        text = wait_until(lambda: os.path.exists(pdf) and pdf_text(pdf), 30, "the PDF")
        for words in ("\u201cSUNDAY\u201d", "ACROSS", "16 Clan", "DOWN", "4 Eager"):
            self.assertIn(words, text)
        self.assertFalse(self.find_windows("Error"))

        self.use_the_clock()
        self.arrange_with_f9()

        self.quit_game()
        self.assertEqual(self.file_entries(), {}, "closing after a revert writes nothing new")
        settings = self.read_settings()
        self.assertEqual(settings.get("ClassicLook"), 1)
        self.assertEqual(settings.get("CurrentPuzzle"), self.path)
        self.assertEqual(self.history(), [self.path + HISTORY_MARK])
        self.assertEqual(settings.get("ScreenBoundsGrid"), "", "moving a window stores nothing")

    def use_the_clock(self):
        cx, cy, cw, _ = self.geometry(self.main)
        face = (cx + cw - CLOCK_FROM_RIGHT, cy + CLOCK_TOP, 112, 26)

        def time_shown(shot):
            """The pixels of the time's label, (30, 2) 69 x 22 on the face."""
            return shot.region((face[0] + 30, face[1] + 2, 69, 22))

        self.assertEqual(self.screenshot().count(face, is_yellow), 0, "no clock yet")
        self.menu("o", "c")  # Show Clock...
        first = time_shown(self.wait_screen(lambda s: s.count(face, is_yellow) > 20,
                                            "the clock's yellow figures"))
        self.wait_screen(lambda s: time_shown(s) != first, "the clock to tick", timeout=5)

        # Paused, the figures stand still for longer than a tick; resumed,
        # they move on.
        self.click(face[0] + PAUSE_BUTTON[0], face[1] + PAUSE_BUTTON[1])

        def standing_still():
            before = time_shown(self.screenshot())
            time.sleep(1.3)
            return time_shown(self.screenshot()) == before and before

        paused = wait_until(standing_still, 10, "the paused clock to stand still")
        self.click(face[0] + PAUSE_BUTTON[0], face[1] + PAUSE_BUTTON[1])
        self.wait_screen(lambda s: time_shown(s) != paused, "the clock to go on", timeout=5)

        self.menu("o", "c")  # Hide Clock...
        self.wait_screen(lambda s: s.count(face, is_yellow) == 0, "the clock hidden")

    def arrange_with_f9(self):
        shot = self.locate_grid()
        left, top, cell = self.grid
        self.assertEqual(self.clue_windows(shot), 2)
        # The grid window dragged by its caption...
        self.drag((left + 60, top - 10), (left + 210, top))
        wait_until(lambda: self.screenshot().find_grid(self.size) == (left + 150, top + 10, cell),
                   10, "the grid window moved")
        # ...goes back to its place beside the clue windows.
        self.key("F9")
        shot = wait_until(lambda: (lambda s: s.find_grid(self.size) == (left, top, cell) and s)(
            self.screenshot()), 10, "the grid back in place")
        self.assertEqual(self.clue_windows(shot), 2)
        self.assert_letters(shot, {})

    # --- the puzzle ------------------------------------------------------

    def letter_squares(self):
        """Every letter square, in column order."""
        return [(x, y) for x in range(1, self.size + 1) for y in range(1, self.size + 1)
                if answer(self.original, x, y) != BLOCK]

    def is_letter(self, x, y):
        return (1 <= x <= self.size and 1 <= y <= self.size
                and answer(self.original, x, y) != BLOCK)

    def starts_word(self, x, y, direction=None):
        """Whether (x, y) starts a word (of that direction) of two squares or more."""
        return any(not self.is_letter(x - dx, y - dy) and self.is_letter(x + dx, y + dy)
                   for dx, dy in ([direction] if direction else [ACROSS, DOWN]))

    def word(self, x, y, direction):
        """The squares from (x, y) to the end of its word in that direction."""
        dx, dy = direction
        squares = []
        while self.is_letter(x, y):
            squares.append((x, y))
            x, y = x + dx, y + dy
        return squares

    def answers(self, squares):
        return {sq: answer(self.original, *sq) for sq in squares}

    def solution(self, squares):
        return "".join(chr(answer(self.original, *sq)) for sq in squares)

    def file_entries(self):
        """The letters in the puzzle file: {(x, y): byte}."""
        record = read_record(self.path)
        return {(x, y): entry(record, x, y) for x in range(1, GRID + 1)
                for y in range(1, GRID + 1) if entry(record, x, y)}

    def assert_only_entries_changed(self):
        record = read_record(self.path)
        self.assertEqual(len(record), len(self.original))
        outside = [i for i, (a, b) in enumerate(zip(record, self.original))
                   if a != b and not ENTRIES <= i < ENTRIES + GRID * GRID]
        self.assertEqual(outside, [], "bytes outside the entries changed")

    # --- the screen ------------------------------------------------------

    def locate_grid(self):
        """Finds the settled grid; the screenshot it was found on."""
        shot, left, top, cell = self.wait_grid(self.size, fail_on_error_box=True)
        self.grid = (left, top, cell)
        return shot

    def centre(self, x, y):
        left, top, cell = self.grid
        return left + (x - 1) * cell + cell // 2, top + (y - 1) * cell + cell // 2

    def letter_area(self, x, y):
        """Where square (x, y) shows its letter, below any clue number."""
        left, top, cell = self.grid
        m, below = cell // 5, 2 * cell // 5
        return (left + (x - 1) * cell + m, top + (y - 1) * cell + below,
                cell - 2 * m, cell - below - 3)

    def has_letter(self, shot, x, y):
        return shot.count(self.letter_area(x, y), is_ink) > 0

    def all_yellow(self, shot, squares):
        return all(shot.count(inner(self.grid, x, y), is_yellow) > 0 for x, y in squares)

    def yellow_in_grid(self, shot):
        left, top, cell = self.grid
        return shot.count((left, top, cell * self.size, cell * self.size), is_yellow)

    def choose(self, x, y, direction):
        """Clicks (x, y) with the button that picks direction (left: across,
        right: down); waits for the word's highlight. The word's squares."""
        word = self.word(x, y, direction)
        self.click_square(self.grid, x, y, 1 if direction == ACROSS else 3)
        shot = self.wait_screen(lambda s: self.all_yellow(s, word), f"the word at {x},{y}")
        crossing = self.word(x, y, DOWN if direction == ACROSS else ACROSS)
        others = [sq for sq in crossing if sq != (x, y)]
        self.assertFalse([sq for sq in others if shot.count(inner(self.grid, *sq), is_yellow)],
                         "only the chosen direction is highlighted")
        return word

    def wait_letters(self, squares, timeout=10):
        """A screenshot once every square of squares shows a letter, and
        every other letter square none."""
        return self.wait_screen(
            lambda s: all(self.has_letter(s, x, y) == ((x, y) in squares)
                          for x, y in self.letter_squares()),
            f"letters in exactly {len(squares)} squares", timeout)

    def assert_letters(self, shot, squares):
        wrong = [sq for sq in self.letter_squares()
                 if self.has_letter(shot, *sq) != (sq in squares)]
        self.assertEqual(wrong, [], "squares with a letter where none belongs, or without one")

    def clue_windows(self, shot):
        """The windows right of the grid, counted down a column through them."""
        left, top, cell = self.grid
        return shot.windows_down(left + self.size * cell + 40, top, top + self.size * cell + 12)

    def clue_bar_ink(self, shot):
        """Text in the clue bar along the main window's bottom edge."""
        x, y, w, h = self.geometry(self.main)
        return shot.count((x + 4, y + h - CLUE_BAR_HEIGHT + 4, w - 8, CLUE_BAR_HEIGHT - 8), is_ink)

    def list_selection(self, shot):
        """Selection pixels in the clue list right of the grid."""
        left, top, cell = self.grid
        right = left + self.size * cell
        return shot.count((right + 20, top, 200, self.size * cell), is_selection)

    # --- the settings ----------------------------------------------------

    def history(self):
        settings = self.read_settings()
        return [settings[k] for k in ("HistoryPuzzle1", "HistoryPuzzle2", "HistoryPuzzle3")
                if settings.get(k)]


if __name__ == "__main__":
    unittest.main()

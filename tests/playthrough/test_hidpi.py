"""The game on a screen of twice the pixels (QT_SCALE_FACTOR=2): the layout
keeps its logical sizes and everything is drawn with the screen's own
pixels. Enlarged from 1x, a drawing is made of 2 x 2 blocks (aligned with
the window) that are either uniform or, smoothed, change by at most half
the contrast inside a block; drawn at 2x, sharp edges fall inside blocks.
The last screenshot shows the sunday puzzle with letters typed."""

import unittest

from harness import BLOCK, PlaythroughCase, answer, grid_size, read_record

RATIO = 2


def is_ink(rgb):
    return sum(rgb) < 3 * 64


def is_light(rgb):
    return sum(rgb) > 3 * 200


def grey(rgb):
    r, g, b = rgb
    return (r * 11 + g * 16 + b * 5) // 32


def blocks(rect, origin):
    """The top-left corners of the 2 x 2 blocks inside rect = (x, y, w, h),
    aligned with origin."""
    x0, y0, w, h = rect
    ox, oy = origin
    x1, y1 = x0 + (x0 - ox) % 2, y0 + (y0 - oy) % 2
    return [(x, y) for y in range(y1, y0 + h - 1, 2) for x in range(x1, x0 + w - 1, 2)]


def mixed_blocks(shot, rect, origin):
    """Blocks whose four pixels are not all the same."""
    return sum(1 for x, y in blocks(rect, origin)
               if len({shot.pixel(x, y), shot.pixel(x + 1, y), shot.pixel(x, y + 1),
                       shot.pixel(x + 1, y + 1)}) > 1)


def sharp_blocks(shot, rect, origin):
    """Blocks with a step of more than 150 grey levels between two neighbours
    inside them."""
    sharp = 0
    for x, y in blocks(rect, origin):
        a, b = grey(shot.pixel(x, y)), grey(shot.pixel(x + 1, y))
        c, d = grey(shot.pixel(x, y + 1)), grey(shot.pixel(x + 1, y + 1))
        sharp += max(abs(a - b), abs(c - d), abs(a - c), abs(b - d)) > 150
    return sharp


class HiDpi(PlaythroughCase):
    screen_size = (2560, 2048)
    extra_env = {"QT_SCALE_FACTOR": str(RATIO)}

    def test_sharp_at_twice_the_pixels(self):
        self.write_settings({"ClassicLook": 1, "UseDork": 1})
        path = self.copy_demo("sunday")
        record = read_record(path)
        size = grid_size(record)

        # The first look: the fixed 422-pixel-wide window (339 high below
        # its menu bar), and the logo drawn for this screen below the tool bar.
        main = self.start_game()
        cx, cy, cw, ch = self.geometry(main)
        self.assertEqual(cw, 422 * RATIO)
        self.assertGreater(ch, 339 * RATIO)
        shot = self.screenshot()
        logo = (cx, cy + 50 * RATIO, cw, ch - 50 * RATIO)
        self.assertGreater(sharp_blocks(shot, logo, (cx, cy)), 300)

        self.solve("sunday")
        self.wait_until_maximised(main)
        _, left, top, cell = self.wait_grid(size, fail_on_error_box=True)
        self.assertEqual(cell % RATIO, 0, "a square is a whole number of logical pixels")

        # Type the start of the across word in row 3.
        word = [x for x in range(1, size + 1) if answer(record, x, 3) != BLOCK][:3]
        self.click_square((left, top, cell), word[0], 3)
        self.type("".join(chr(answer(record, x, 3)) for x in word).lower())

        def inner(x, y):
            m = cell // 5
            return (left + (x - 1) * cell + m, top + (y - 1) * cell + m,
                    cell - 2 * m, cell - 2 * m)

        shot = self.wait_screen(lambda s: all(s.count(inner(x, 3), is_ink) > 0 for x in word),
                                "the typed letters")
        for x in word:
            self.assertGreater(mixed_blocks(shot, inner(x, 3), (left, top)), 8, f"square {x},3")

        # The Across list's text, right of the grid.
        clues = (left + size * cell + 60 * RATIO, top + 20 * RATIO, 200 * RATIO, 150 * RATIO)
        self.assertGreater(mixed_blocks(shot, clues, (left, top)), 500)

        # Each outline between two letter squares of row 4 is exactly two
        # device pixels of ink with clean light pixels beside it.
        probe = top + 3 * cell + cell // 2
        for x in range(2, size + 1):
            if answer(record, x - 1, 4) == BLOCK or answer(record, x, 4) == BLOCK:
                continue
            line = left + (x - 1) * cell
            row = [shot.pixel(line + d, probe) for d in (-1, 0, 1, 2)]
            self.assertTrue(is_light(row[0]) and is_ink(row[1]) and is_ink(row[2])
                            and is_light(row[3]), f"the line left of square {x},4: {row}")

        # The tool bar's pictures (the band below the menu bar).
        cx, cy, _, _ = self.geometry(main)
        band = (cx, cy + 22 * RATIO, 270 * RATIO, 22 * RATIO)
        self.assertGreater(sharp_blocks(shot, band, (cx, cy)), 30)

        # Over the grid the pencil: 32 logical pixels, its point the hot spot.
        self.x("xdotool", "mousemove", "--sync", str(left + 5 * cell), str(top + 5 * cell))
        width, height, hx, hy, alpha = self.cursor_image()
        self.assertEqual((width, height), (32 * RATIO, 32 * RATIO))
        self.assertEqual((hx, hy), (1 * RATIO, 30 * RATIO))
        self.assertGreater(alpha(hx, hy), 128)
        self.quit_game()


if __name__ == "__main__":
    unittest.main()

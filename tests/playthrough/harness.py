"""Play-through harness: the built game on its own X server, driven by keys and clicks.

Each test gets a fresh X display (Xvfb + openbox), a fresh home (HOME, XDG
folders, documents folder) and the real lexaro-game; tearDown ends every
process it started. Paths come from CTest through the environment:
LEXARO_GAME, LEXARO_XWDTOOL, LEXARO_PUZZLES (the built demo .xwd files).
When LEXARO_SHOTS names a folder, each test leaves its last screenshot there.

A test derives from PlaythroughCase:

    path = self.copy_demo("pocket")       # into self.puzzle_folder
    main = self.start_game()              # window id of the main window
    self.solve("pocket")                  # Puzzle > Solve..., type the name, Open
    self.assert_grid_shows(path)          # black squares on screen as in the file
    self.menu("p", "x")                   # Alt+P, then X; or self.quit_game()
"""

import ctypes
import json
import os
import re
import shutil
import signal
import struct
import subprocess
import tempfile
import time
import unittest

GAME = os.environ.get("LEXARO_GAME", "")
XWDTOOL = os.environ.get("LEXARO_XWDTOOL", "")
PUZZLES = os.environ.get("LEXARO_PUZZLES", "")

SCREEN_W, SCREEN_H = 1024, 768
MAIN_TITLE = "Lexaro 6 Game Edition DEMO"
OPEN_TITLE = "Open puzzle for solving"
CARD_TITLE = "Score Card"
# In the score card's client area: the banner's label, and the note about
# the solving aids below it.
CARD_BANNER = (8, 86, 243, 27)
CARD_CHEAT_NOTE = (86, 112, 86, 14)
PREFS_TITLE = "Lexaro Preferences"
# Places in the preferences dialog's client area: the page's controls start
# below the tab row (about 22 pixels), its frame (1) and the page's border (8).
PREFS_PAGE_TOP, PREFS_PAGE_LEFT = 22 + 1 + 8, 1 + 8
PREFS_CLASSIC_BOX = (PREFS_PAGE_LEFT + 210 + 30, PREFS_PAGE_TOP + 163 + 8)
PREFS_SAVE_BUTTON = (230 + 37, 308 - 41 + 10 + 12)

# The record layout of a .xwd file.
RECORD_SIZE = 17818
GRID = 23
ANSWERS, ENTRIES = 2, 531
BLOCK = 219


# A tool button's centre in the main window's client area, from its design
# left: 25 x 26 buttons at y = 2 of the tool bar, below a menu bar of about
# 22 pixels.
def tool_button(left):
    return (left + 12, 22 + 2 + 13)


LETTER_BUTTON, WORD_BUTTON, CHEAT_BUTTON, SCORE_BUTTON = (tool_button(left)
                                                          for left in (60, 85, 110, 135))


def is_yellow(rgb):
    """The highlight of the current word."""
    r, g, b = rgb
    return r > 220 and g > 220 and b < 60


def is_ink(rgb):
    return sum(rgb) < 3 * 64


def is_navy(rgb):
    r, g, b = rgb
    return r < 40 and g < 40 and 90 < b < 170


def is_selection(rgb):
    """A clue list's selection: a saturated blue, unlike text or paper."""
    r, g, b = rgb
    return b > 120 and b - r > 60


def is_background(rgb):
    """The main window's client area around the puzzle's windows (teal)."""
    r, g, b = rgb
    return r < 40 and g > 170 and b > 170


def wait_until(check, timeout=10.0, what="condition", interval=0.05):
    """Polls check() until it returns something true; returns that value."""
    end = time.monotonic() + timeout
    while True:
        value = check()
        if value:
            return value
        if time.monotonic() > end:
            raise AssertionError(f"timed out after {timeout:g}s waiting for {what}")
        time.sleep(interval)


class Shot:
    """A screenshot: pixel(x, y) -> (r, g, b)."""

    def __init__(self, ppm):
        m = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", ppm)
        self.width, self.height = int(m.group(1)), int(m.group(2))
        self.data = ppm[m.end():]

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])

    def region(self, rect):
        """The pixels of rect (x, y, width, height) as bytes, row by row."""
        x0, y0, w, h = rect
        row = self.width * 3
        return b"".join(self.data[y * row + x0 * 3:y * row + (x0 + w) * 3]
                        for y in range(y0, y0 + h))

    def is_dark(self, x, y):
        return sum(self.pixel(x, y)) < 3 * 64

    def count(self, rect, wanted):
        """How many pixels in rect (x, y, width, height) satisfy wanted((r, g, b))."""
        x0, y0, w, h = rect
        return sum(1 for y in range(y0, y0 + h) for x in range(x0, x0 + w)
                   if wanted(self.pixel(x, y)))

    def ink(self, left, top, cell, x, y):
        """Dark pixels inside square (x, y) of a grid found by find_grid, its
        outline left out: 0 for an empty letter square."""
        x0, y0 = left + (x - 1) * cell + 3, top + (y - 1) * cell + 3
        return self.count((x0, y0, cell - 5, cell - 5), lambda p: sum(p) < 3 * 64)

    def save_png(self, path):
        header = b"P6 %d %d 255\n" % (self.width, self.height)
        subprocess.run(["convert", "ppm:-", path], input=header + self.data, check=True)

    def windows_down(self, x, top, bottom):
        """How many windows a walk down column x from top to bottom crosses:
        runs of pixels that are not the client area's background."""
        runs, inside = 0, False
        for y in range(top, bottom):
            window = not is_background(self.pixel(x, y))
            runs += window and not inside
            inside = window
        return runs

    def find_grid(self, size):
        """(left, top, cell) of the grid: a black-outlined square of size x size
        squares whose outline runs full length along all four edges."""
        row_bytes = self.width * 3
        best = None
        run = re.compile(rb"(?:\x00\x00\x00){%d,}" % (size * 4 + 1))
        for y in range(self.height):
            row = self.data[y * row_bytes:(y + 1) * row_bytes]
            for m in run.finditer(row):
                start = m.start() + (-m.start()) % 3
                x, length = start // 3, (m.end() - start) // 3
                cell = (length - 1) // size
                side = cell * size + 1
                if best and side <= best[2] * size + 1:
                    continue
                if y + side > self.height or not self._outlined(x, y, side):
                    continue
                best = (x, y, cell)
        return best

    def _outlined(self, x, y, side):
        last = side - 1
        return all(self.is_dark(x + i, y) and self.is_dark(x + i, y + last)
                   and self.is_dark(x, y + i) and self.is_dark(x + last, y + i)
                   for i in range(0, side, 3))


def read_record(path):
    with open(path, "rb") as f:
        data = f.read()
    assert len(data) >= RECORD_SIZE, f"{path}: not a whole record"
    return bytearray(data[:RECORD_SIZE])


def grid_size(record):
    return struct.unpack_from("<h", record, 0)[0]


def answer(record, x, y):
    """The answer byte of square (x, y), 1-based."""
    return record[ANSWERS + (x - 1) * GRID + (y - 1)]


def entry(record, x, y):
    """The entry byte of square (x, y), 1-based: 0 for an empty square."""
    return record[ENTRIES + (x - 1) * GRID + (y - 1)]


def entries_of(path):
    """The whole entry grid of the file at path."""
    return bytes(read_record(path)[ENTRIES:ENTRIES + GRID * GRID])


def inner(grid, x, y):
    """The middle of square (x, y) of grid = (left, top, cell), clear of its
    outline (and of a clue number in a corner): (x, y, width, height)."""
    left, top, cell = grid
    m = cell // 5
    return (left + (x - 1) * cell + m, top + (y - 1) * cell + m, cell - 2 * m, cell - 2 * m)


def pdf_text(path):
    """The text of a complete PDF file, or None while it is not one yet."""
    if not shutil.which("pdftotext"):
        raise AssertionError("pdftotext missing: poppler-utils (scripts/install-deps.sh)")
    run = subprocess.run(["pdftotext", path, "-"], capture_output=True, text=True)
    return run.stdout if run.returncode == 0 else None


def set_entry(record, x, y, byte):
    record[ENTRIES + (x - 1) * GRID + (y - 1)] = byte


def fill_answers(path, wrong=()):
    """Writes every answer into the file's entries; the squares in wrong get a
    letter that is not their answer. Returns the grid size."""
    record = read_record(path)
    size = grid_size(record)
    for x in range(1, size + 1):
        for y in range(1, size + 1):
            a = answer(record, x, y)
            if a != BLOCK:
                set_entry(record, x, y, (ord("Q") if a != ord("Q") else ord("Z"))
                          if (x, y) in wrong else a)
    with open(path, "wb") as f:
        f.write(record)
    return size


def make_xwd(path, rows, alphabet=0):
    """A puzzle file from rows of text ('#' a black square), no clues."""
    record = bytearray(RECORD_SIZE)
    struct.pack_into("<h", record, 0, len(rows))
    for y, row in enumerate(rows, 1):
        for x, ch in enumerate(row, 1):
            record[ANSWERS + (x - 1) * GRID + (y - 1)] = BLOCK if ch == "#" else ord(ch)
    record[RECORD_SIZE - 1] = alphabet
    with open(path, "wb") as f:
        f.write(record)
    return path


class PlaythroughCase(unittest.TestCase):
    """Base class: setUp gives a fresh X server, window manager and home.
    A test class may set screen_size and extra_env (added to the game's
    environment, such as QT_SCALE_FACTOR)."""

    screen_size = (SCREEN_W, SCREEN_H)
    extra_env = {}

    def setUp(self):
        if not (GAME and os.path.exists(GAME)):
            self.fail("LEXARO_GAME does not name the built game (run through CTest)")
        self.root = tempfile.mkdtemp(prefix="lexaro-play-")
        self.addCleanup(shutil.rmtree, self.root, ignore_errors=True)
        self.procs = []
        self.addCleanup(self._stop_all)
        self.game = None
        self.last_shot = None
        self.env = self._fresh_home()
        self._start_x()
        self.puzzle_folder = self.run_tool("folder").strip()
        os.makedirs(self.puzzle_folder, exist_ok=True)

    # --- processes -------------------------------------------------------

    def _fresh_home(self):
        dirs = {k: os.path.join(self.root, k.lower()) for k in
                ("HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR",
                 "XDG_CACHE_HOME", "DOCUMENTS")}
        for d in dirs.values():
            os.makedirs(d, mode=0o700)
        self.documents = dirs.pop("DOCUMENTS")
        with open(os.path.join(dirs["XDG_CONFIG_HOME"], "user-dirs.dirs"), "w") as f:
            f.write(f'XDG_DOCUMENTS_DIR="{self.documents}"\n')
        env = {k: v for k, v in os.environ.items()
               if not k.startswith(("XDG_", "DBUS_", "SESSION_MANAGER", "QT_", "DISPLAY"))}
        env.update(dirs)
        env["QT_QPA_PLATFORM"] = "xcb"
        env["LANG"] = env["LC_ALL"] = "C.UTF-8"
        env.update(self.extra_env)
        return env

    def _spawn(self, args, name, **kw):
        log = open(os.path.join(self.root, name + ".log"), "wb")
        p = subprocess.Popen(args, env=self.env, stdout=log, stderr=subprocess.STDOUT,
                             start_new_session=True, **kw)
        p.log_path = log.name
        log.close()
        self.procs.append(p)
        return p

    def _start_x(self):
        r, w = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(w), "-screen", "0",
             "%dx%dx24" % self.screen_size,
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True)
        self.procs.append(xvfb)
        os.close(w)
        with os.fdopen(r) as f:
            number = f.readline().strip()
        if not number:
            self.fail("Xvfb did not start")
        self.env["DISPLAY"] = ":" + number
        self._spawn(["openbox", "--sm-disable"], "openbox")
        # openbox is ready once it has claimed the root window.
        wait_until(lambda: "window id" in self.x("xprop", "-root", "_NET_SUPPORTING_WM_CHECK",
                                                 check=False),
                   what="openbox")

    def _stop_all(self):
        for p in reversed(self.procs):
            if p.poll() is None:
                os.killpg(p.pid, signal.SIGTERM)
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    os.killpg(p.pid, signal.SIGKILL)
                    p.wait()

    def x(self, *args, check=True, timeout=10):
        """Runs an X client (xdotool, xprop...) on this display; its stdout."""
        r = subprocess.run(args, env=self.env, capture_output=True, text=True,
                           timeout=timeout)
        if check and r.returncode != 0:
            raise AssertionError(f"{args}: {r.stderr.strip()}")
        return r.stdout

    def run_tool(self, *args):
        return subprocess.run([XWDTOOL, *args], env=self.env, capture_output=True,
                              text=True, check=True).stdout

    def start_game(self, cwd=None):
        """Starts lexaro-game (in cwd, default the home) and waits for its main window."""
        self.game = self._spawn([GAME], "game", cwd=cwd or self.env["HOME"])
        return self.wait_window(MAIN_TITLE)

    def game_output(self):
        with open(self.game.log_path, errors="replace") as f:
            return f.read()

    def wait_game_exit(self, timeout=15):
        """Waits for the game to end by itself; it must end cleanly (exit code 0,
        which also means no sanitizer report)."""
        try:
            rc = self.game.wait(timeout)
        except subprocess.TimeoutExpired:
            self.fail("the game did not end")
        self.assertEqual(rc, 0, "game exit code; its output:\n" + self.game_output())

    def quit_game(self):
        """Puzzle > Exit, then the game must end cleanly."""
        self.menu("p", "x")
        self.wait_game_exit()

    def tearDown(self):
        # What the test saw last, and what the game said: CTest shows this
        # output only for a failing test.
        folder = os.environ.get("LEXARO_SHOTS")
        if folder and self.last_shot:
            os.makedirs(folder, exist_ok=True)
            self.last_shot.save_png(os.path.join(folder, self.id() + ".png"))
        if self.game:
            print("\n--- game output ---\n" + self.game_output())

    # --- windows ---------------------------------------------------------

    def find_windows(self, title):
        """Visible windows whose whole title is title."""
        out = self.x("xdotool", "search", "--onlyvisible", "--name",
                     "^" + re.escape(title) + "$", check=False)
        return [int(w) for w in out.split()]

    def wait_window(self, title, timeout=15):
        """Waits for a visible window of that title; its id (activated)."""
        wid = wait_until(lambda: self.find_windows(title), timeout, f"window {title!r}")[0]
        self.activate(wid)
        return wid

    def wait_window_gone(self, title, timeout=10):
        wait_until(lambda: not self.find_windows(title), timeout, f"{title!r} to close")

    def activate(self, wid):
        for _ in range(20):  # the window manager may still be mapping it
            if self.active_window() == wid:
                return
            try:
                self.x("xdotool", "windowactivate", "--sync", str(wid), check=False, timeout=2)
            except subprocess.TimeoutExpired:
                pass
            if self.active_window() == wid:
                return
            time.sleep(0.1)
        raise AssertionError(f"window {wid} did not become active")

    def active_window(self):
        out = self.x("xdotool", "getactivewindow", check=False).strip()
        return int(out) if out else None

    def geometry(self, wid):
        """(x, y, width, height) of the window's client area on the screen, as
        the X server has it. (xdotool's own answer adds the frame of a
        reparenting window manager twice.)"""
        info = self.x("xwininfo", "-id", str(wid))
        v = {k.strip(): v.strip() for k, v in
             (line.split(":", 1) for line in info.splitlines() if ":" in line)}
        return (int(v["Absolute upper-left X"]), int(v["Absolute upper-left Y"]),
                int(v["Width"]), int(v["Height"]))

    def on_screen(self, wid, rect):
        """rect (x, y, width, height) of the window's client area, on the screen."""
        cx, cy, _, _ = self.geometry(wid)
        return (cx + rect[0], cy + rect[1], rect[2], rect[3])

    def is_maximised(self, wid):
        state = self.x("xprop", "-id", str(wid), "_NET_WM_STATE")
        return "MAXIMIZED_VERT" in state and "MAXIMIZED_HORZ" in state

    def wait_until_maximised(self, wid, timeout=10):
        wait_until(lambda: self.is_maximised(wid), timeout, "the window to be maximised")

    def popups(self):
        """Visible override-redirect windows of the game: open menus, tool tips."""
        ids = self.x("xdotool", "search", "--onlyvisible", "--pid", str(self.game.pid),
                     check=False).split()
        return [int(w) for w in ids
                if "Override Redirect State: yes" in self.x("xwininfo", "-id", w, check=False)]

    # --- input -----------------------------------------------------------

    def key(self, *keys):
        """xdotool key names: 'alt+p', 'Return', 'Escape', 'ctrl+c'..."""
        self.x("xdotool", "key", "--delay", "30", *keys)

    def type(self, text):
        self.x("xdotool", "type", "--delay", "30", text)

    def click(self, x, y, button=1):
        # xdotool's --sync waits for the pointer to move, forever when it is
        # there already (a second click on the same button).
        if self.pointer() == (x, y):
            self.x("xdotool", "click", str(button))
        else:
            self.x("xdotool", "mousemove", "--sync", str(x), str(y), "click", str(button))

    def pointer(self):
        """Where the mouse pointer is: (x, y) on the screen."""
        out = self.x("xdotool", "getmouselocation", "--shell")
        v = dict(line.split("=", 1) for line in out.split())
        return int(v["X"]), int(v["Y"])

    def click_square(self, grid, x, y, button=1):
        """Clicks the centre of square (x, y) of grid = (left, top, cell) as
        found by wait_grid or Shot.find_grid."""
        left, top, cell = grid
        self.click(left + (x - 1) * cell + cell // 2, top + (y - 1) * cell + cell // 2, button)

    def click_tool(self, main, button):
        """Clicks a tool button of the main window, at button = (x, y) in its
        client area (see tool_button)."""
        x, y, _, _ = self.on_screen(main, (*button, 0, 0))
        self.click(x, y)

    def drag(self, start, end, button=1):
        """Presses at start, moves to end in steps and releases there."""
        (x0, y0), (x1, y1) = start, end
        moves = []
        for i in range(1, 5):
            moves += ["mousemove", "--sync", str(x0 + (x1 - x0) * i // 4),
                      str(y0 + (y1 - y0) * i // 4), "sleep", "0.05"]
        self.x("xdotool", "mousemove", "--sync", str(x0), str(y0), "mousedown", str(button),
               *moves, "mouseup", str(button))

    def menu(self, letter, *items):
        """Opens a menu of the main window by Alt+letter and chooses items by
        their underlined letters (or keys); with no items the menu stays open."""
        self.wait_window(MAIN_TITLE)
        for attempt in range(3):  # the first key may reach the window before it has focus
            self.key("alt+" + letter)
            try:
                wait_until(self.popups, 3, "the menu to open")
                break
            except AssertionError:
                if attempt == 2:
                    raise
        for item in items:
            self.key(item)

    def switch_classic_look(self):
        """Options > Preferences..., CLASSIC clicked, Save."""
        self.menu("o", "p")
        dialog = self.wait_window(PREFS_TITLE)
        self.click(*self.on_screen(dialog, (*PREFS_CLASSIC_BOX, 0, 0))[:2])
        self.click(*self.on_screen(dialog, (*PREFS_SAVE_BUTTON, 0, 0))[:2])
        self.wait_window_gone(PREFS_TITLE)

    def message_text(self, title="Error", timeout=10):
        """Waits for a message box; returns its text, which the game also writes
        to its standard error as "<title>: <text>" (the newest such line)."""
        self.wait_window(title, timeout)
        prefix = title + ": "

        def logged():
            lines = [l for l in self.game_output().splitlines() if l.startswith(prefix)]
            return lines and lines[-1][len(prefix):]

        return wait_until(logged, 5, f"the text of {title!r}")

    # --- screen ----------------------------------------------------------

    def cursor_image(self):
        """The pointer's picture as the X server shows it (XFixes): (width,
        height, hot spot x, hot spot y, alpha(x, y))."""
        class Image(ctypes.Structure):
            _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short),
                        ("width", ctypes.c_ushort), ("height", ctypes.c_ushort),
                        ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                        ("serial", ctypes.c_ulong), ("pixels", ctypes.POINTER(ctypes.c_ulong)),
                        ("atom", ctypes.c_ulong), ("name", ctypes.c_char_p)]
        x11, fixes = ctypes.CDLL("libX11.so.6"), ctypes.CDLL("libXfixes.so.3")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        fixes.XFixesGetCursorImage.restype = ctypes.POINTER(Image)
        fixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
        x11.XFree.argtypes = [ctypes.c_void_p]
        display = x11.XOpenDisplay(self.env["DISPLAY"].encode())
        self.assertTrue(display, "cannot open the X display")
        try:
            ptr = fixes.XFixesGetCursorImage(display)
            image = ptr.contents
            w, h = image.width, image.height
            alpha = [(image.pixels[i] >> 24) & 0xFF for i in range(w * h)]
            result = (w, h, image.xhot, image.yhot, lambda x, y: alpha[y * w + x])
            x11.XFree(ptr)
            return result
        finally:
            x11.XCloseDisplay(display)

    def screenshot(self):
        ppm = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], env=self.env,
                             capture_output=True, check=True, timeout=20).stdout
        self.last_shot = Shot(ppm)
        return self.last_shot

    def wait_screen(self, check, what, timeout=10):
        """A screenshot once check(shot) holds (polled)."""
        return wait_until(lambda: (lambda s: check(s) and s)(self.screenshot()), timeout, what,
                          interval=0.1)

    def wait_grid(self, size, timeout=15, fail_on_error_box=False):
        """Waits for the grid window of a size x size puzzle on the screen;
        (shot, left, top, cell) once it has stopped moving. With
        fail_on_error_box, a message box titled "Error" fails the test at once."""
        previous = [None]

        def settled():
            if fail_on_error_box and self.find_windows("Error"):
                self.fail("error box: " + self.message_text("Error"))
            shot = self.screenshot()
            found = shot.find_grid(size)
            stable = found is not None and found == previous[0]
            previous[0] = found
            return stable and (shot, *found)

        return wait_until(settled, timeout, "the grid", interval=0.2)

    def assert_grid_shows(self, path):
        """The grid on screen has the black squares of the puzzle file at path,
        and only those (probed at each square's centre)."""
        record = read_record(path)
        size = grid_size(record)
        shot, left, top, cell = self.wait_grid(size, fail_on_error_box=True)
        wrong = [(x, y) for x in range(1, size + 1) for y in range(1, size + 1)
                 if shot.is_dark(left + (x - 1) * cell + cell // 2,
                                 top + (y - 1) * cell + cell // 2)
                 != (answer(record, x, y) == BLOCK)]
        self.assertEqual(wrong, [], "squares drawn wrongly black or white")

    # --- files -----------------------------------------------------------

    def settings_path(self):
        return os.path.join(self.env["XDG_CONFIG_HOME"], "Lexaro32", "Lexaro6Game.json")

    def read_settings(self):
        try:
            with open(self.settings_path(), encoding="utf-8") as f:
                return json.load(f)
        except FileNotFoundError:
            return {}

    def write_settings(self, values):
        """Merges values into the settings file (while the game is not running)."""
        s = self.read_settings()
        s.update(values)
        os.makedirs(os.path.dirname(self.settings_path()), exist_ok=True)
        with open(self.settings_path(), "w", encoding="utf-8") as f:
            json.dump(s, f, indent=4)

    def wait_file(self, path, gone=False, timeout=10):
        """Waits for a file to exist (or, with gone, to be absent)."""
        wait_until(lambda: os.path.exists(path) != gone, timeout,
                   f"{path} to {'go' if gone else 'appear'}")

    def copy_demo(self, name, as_name=None):
        """Copies build/puzzles/<name>.xwd into the puzzle folder; its new path."""
        dest = os.path.join(self.puzzle_folder, as_name or name + ".xwd")
        shutil.copyfile(os.path.join(PUZZLES, name + ".xwd"), dest)
        return dest

    def open_demo(self, name):
        """Copies a demo puzzle in, starts the game and opens the puzzle.
        Returns (path, main window id, size, left, top, cell) once the
        maximised grid stands still."""
        path = self.copy_demo(name)
        size = grid_size(read_record(path))
        main = self.start_game()
        self.solve(name)
        self.wait_until_maximised(main)
        _, left, top, cell = self.wait_grid(size, fail_on_error_box=True)
        return path, main, size, left, top, cell

    def solve(self, name):
        """Puzzle > Solve..., types the start of name into the list, Open."""
        self.menu("p", "s")
        self.wait_window(OPEN_TITLE)
        self.type(name)
        self.key("Return")
        self.wait_window_gone(OPEN_TITLE)

"""A dictionary program linked in the settings: started from the tool bar,
brought back by the tool bar and the Tools menu, started again once closed."""

import os
import signal
import unittest

from harness import MAIN_TITLE, PlaythroughCase, wait_until

TOOL = os.environ.get("LEXARO_TESTTOOL", "")
TOOL_TITLE = "Lexaro test tool"


class Tools(PlaythroughCase):
    def click_dictionary_button(self, main):
        # In the first look the button sits right of the open button and a
        # separator, 35..60 across, 2..28 down the tool bar under the menu bar.
        self.activate(main)
        self.x("xdotool", "mousemove", "--window", str(main), "47", "38", "click", "1")

    def tool_windows(self):
        return self.find_windows(TOOL_TITLE)

    def window_pid(self, wid):
        pid = self.x("xdotool", "getwindowpid", str(wid), check=False).strip()
        return int(pid) if pid else None

    def kill_tools(self):
        for wid in self.tool_windows():
            pid = self.window_pid(wid)
            if pid:
                os.kill(pid, signal.SIGKILL)

    def test_dictionary_from_the_tool_bar_and_the_menu(self):
        self.assertTrue(TOOL and os.path.exists(TOOL), "LEXARO_TESTTOOL (run through CTest)")
        self.write_settings({"DictPath": TOOL})
        main = self.start_game()
        self.addCleanup(self.kill_tools)

        self.click_dictionary_button(main)
        tool = wait_until(self.tool_windows, 10, "the dictionary's window")[0]
        first_pid = self.window_pid(tool)
        wait_until(lambda: self.active_window() == tool, 5, "the dictionary in front")

        # Asked again, from the button and from the menu: the same window comes
        # to the front, and no second copy starts.
        self.click_dictionary_button(main)
        wait_until(lambda: self.active_window() == tool, 5, "the dictionary in front again")
        self.activate(main)
        self.menu("t", "d")
        wait_until(lambda: self.active_window() == tool, 5, "the dictionary from the menu")
        self.assertEqual(self.tool_windows(), [tool])

        # Closed, it starts afresh.
        self.key("alt+F4")
        wait_until(lambda: not self.tool_windows(), 10, "the dictionary to close")
        self.click_dictionary_button(main)
        again = wait_until(self.tool_windows, 10, "a new dictionary window")
        self.assertEqual(len(again), 1)
        # The X server may hand the new window the old id: the process tells.
        self.assertNotEqual(self.window_pid(again[0]), first_pid)
        self.screenshot()
        self.assertFalse(self.find_windows("Error"))
        self.activate(self.find_windows(MAIN_TITLE)[0])
        self.quit_game()


if __name__ == "__main__":
    unittest.main()

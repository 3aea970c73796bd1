"""The Debian package: built with CPack, unpacked, and the unpacked game
started as a player would after installing it."""

import glob
import os
import subprocess
import unittest

import harness
from harness import PlaythroughCase, grid_size, read_record

BUILD = os.environ.get("LEXARO_BUILD_DIR", "")
CPACK = os.environ.get("LEXARO_CPACK", "")


class Package(PlaythroughCase):
    def setUp(self):
        if os.environ.get("LEXARO_SANITIZED") == "1":
            self.skipTest("the package is made from the normal build")
        if not (BUILD and CPACK):
            self.skipTest("LEXARO_BUILD_DIR or LEXARO_CPACK not set (run through CTest)")
        super().setUp()

    def make_package(self):
        out = os.path.join(self.root, "package")
        subprocess.run([CPACK, "-G", "DEB", "-B", out], cwd=BUILD, check=True,
                       capture_output=True, timeout=170)
        debs = glob.glob(os.path.join(out, "*.deb"))
        self.assertEqual(len(debs), 1, debs)
        return debs[0]

    def test_package_installs_what_a_desktop_needs_and_starts(self):
        deb = self.make_package()
        depends = subprocess.run(["dpkg-deb", "-f", deb, "Depends"], capture_output=True,
                                 text=True, check=True).stdout
        for runtime in ("libqt6widgets6", "libqt6printsupport6", "libqt6multimedia6",
                        "libqt6svg6", "fonts-liberation2", "libqt6help6", "libqt6sql6-sqlite"):
            self.assertIn(runtime, depends)

        tree = os.path.join(self.root, "tree")
        subprocess.run(["dpkg-deb", "-x", deb, tree], check=True)
        usr = os.path.join(tree, "usr")
        for path in ("bin/lexaro-game", "bin/xwdtool", "lib/lexaro-game/lexaro-game-sounds.so",
                     "share/applications/lexaro-game.desktop",
                     "share/icons/hicolor/scalable/apps/lexaro-game.svg",
                     "share/mime/packages/lexaro-game.xml",
                     "share/lexaro-game/puzzles/sunday.xwd",
                     "share/lexaro-game/lexaro-game.qhc", "share/lexaro-game/lexaro-game.qch"):
            self.assertTrue(os.path.exists(os.path.join(usr, path)), path)
        with open(os.path.join(usr, "share/applications/lexaro-game.desktop")) as f:
            entry = f.read()
        self.assertIn("Exec=lexaro-game %f", entry)
        self.assertIn("application/x-lexaro-xwd", entry)

        # The installed xwdtool seeds the player's folder from the package,
        # and keeps a puzzle that is already there.
        mine = os.path.join(self.puzzle_folder, "pocket.xwd")
        with open(mine, "wb") as f:
            f.write(b"progress")
        out = subprocess.run([os.path.join(usr, "bin/xwdtool"), "seed"], env=self.env,
                             capture_output=True, text=True, check=True).stdout
        self.assertIn("copied sunday.xwd", out)
        self.assertIn("kept pocket.xwd", out)
        with open(mine, "rb") as f:
            self.assertEqual(f.read(), b"progress")

        # The installed game starts and opens a seeded puzzle.
        harness.GAME = os.path.join(usr, "bin/lexaro-game")
        self.start_game()
        self.solve("sunday")
        path = os.path.join(self.puzzle_folder, "sunday.xwd")
        self.wait_grid(grid_size(read_record(path)), fail_on_error_box=True)
        # Its help is found where it was installed.
        self.menu("h", "c")
        self.wait_window("Lexaro 6 Game Help")
        self.assertFalse(self.find_windows("Error"))
        self.quit_game()


if __name__ == "__main__":
    unittest.main()

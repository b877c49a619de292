"""tools/web_font.py: the characters the game can show are found where its texts are, and
the page's font is refused when one of them has no glyph (ctest runs this file)."""
import os
import shutil
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "tools"))
import web_font  # noqa: E402

FIXTURE = os.path.join(HERE, "fixtures", "web_font")
ROOT = os.path.dirname(HERE)


class ShownCharacters(unittest.TestCase):
    def test_the_data_folder_and_the_game_source_are_read_and_nothing_else(self):
        used = web_font.shown_characters(FIXTURE)
        for c, where in (("甲", "assets/data/words.csv"), ("班", "assets/data/words.csv"),
                         ("乙", "assets/data/maps/map1.csv"), ("丙", "engine/texts.cpp"),
                         ("等", "engine/texts.cpp"), ("注", "engine/texts.cpp"), ("丁", "scene/texts.h"),
                         ("A", "printable ASCII"), (" ", "printable ASCII")):
            self.assertEqual(used.get(c), where, c)
        for c in ("戊", "己", "\n"):  # a tool's source, a file of another kind, a line break
            self.assertNotIn(c, used)


class CutFont(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.out = os.path.join(self.folder, "font.ttf")

    def tearDown(self):
        shutil.rmtree(self.folder)

    def test_the_cut_font_has_every_character_and_few_more(self):
        self.assertEqual(web_font.build(web_font.DEFAULT_FONT, FIXTURE, self.out), 0)
        used = web_font.shown_characters(FIXTURE)
        self.assertEqual(web_font.missing_characters(self.out, used), [])
        self.assertLess(os.path.getsize(self.out), 100_000)

    def test_a_text_with_a_character_the_font_lacks_is_refused(self):
        root = os.path.join(self.folder, "root")
        shutil.copytree(FIXTURE, root)
        with open(os.path.join(root, "assets", "data", "words.csv"), "a", encoding="utf-8") as f:
            f.write("2,3×10⁸米/秒\n")
        self.assertEqual(web_font.build(web_font.DEFAULT_FONT, root, self.out), 1)
        self.assertEqual(web_font.missing_characters(self.out, web_font.shown_characters(root)), ["⁸"])

    def test_every_character_the_game_shows_has_a_glyph(self):
        # A new text with a character the font cannot draw fails here, on the desktop too:
        # the desktop draws with the same font.
        self.assertEqual(web_font.build(web_font.DEFAULT_FONT, ROOT, self.out), 0)


if __name__ == "__main__":
    unittest.main()

"""The built resources against what the game's code asks for."""

import io
import os
import plistlib
import re
import unittest
import zipfile
from pathlib import Path

from PIL import Image

from resources.texts import LANGUAGES

CLASSES = Path(__file__).parents[2] / "Classes"
RESOURCES = Path(os.environ["OBRIN_RESOURCES"])


def named_in_code(pattern, folders="*"):
    """What the pattern's group matches. A number in a formatted name is taken as 0."""
    code = "".join(path.read_text() for path in CLASSES.glob(f"{folders}/**/*") if path.suffix in (".cpp", ".h"))
    return {name.replace("%d", "0") for name in re.findall(pattern, code)}


# The numbers that fill a formatted sound name: the cats of the sushi shop and the strings of the mermaid's harp.
FILLED = {"cat_%d": range(2), "harp_%d": range(4)}


def sounds_in(code, filled):
    """The files that the code names, and the formatted names that `filled` does not know.

    A name with nothing before its extension, one that starts with a dot or one with the extension twice is a slip of
    the pen in a room: it is given no file, so that it plays nothing."""
    files, unknown = set(), set()
    for stem in re.findall(r'"([^"\s{}]*)\.mp3"', code):
        if not stem or stem.startswith(".") or stem.endswith(".mp3"):
            continue
        if "%" not in stem:
            files.add(f"{stem}.mp3")
        elif stem in filled:
            files |= {f"{stem % number}.mp3" for number in filled[stem]}
        else:
            unknown.add(stem)
    return files, unknown


def sounds_played():
    """What the rooms, their shared bodies, the stock actions and the rest of the game play, and what the title
    builder writes into a title's data when its source names no sound."""
    sources = [path for path in CLASSES.rglob("*") if path.suffix in (".cpp", ".h")]
    sources += (CLASSES.parent / "Tools/resources/titles").glob("*.py")
    files, unknown = sounds_in("".join(path.read_text() for path in sources), FILLED)
    if unknown:
        raise AssertionError(f"list the numbers that fill {sorted(unknown)} in FILLED")
    return files


def title_folders():
    """Title key -> {file name: contents} of its resource folder, bundled or in the bucket."""
    titles = {}
    for folder in RESOURCES.glob("Titles/*/*_resource"):
        titles[folder.name] = {path.name: path.read_bytes() for path in folder.iterdir()}
    for path in RESOURCES.glob("Bucket/Titles/*/*.zip"):
        with zipfile.ZipFile(path) as archive:
            titles[path.stem] = {Path(name).name: archive.read(name) for name in archive.namelist()}
    return titles


def page_fill(files):
    """The pixels of a title's atlas pages, and those that its stored pictures fill."""
    pages = filled = 0
    for name in (name for name in files if re.fullmatch(r"atlas_[pj]\d+\.plist", name)):
        stored = {(f["x"], f["y"], f["width"], f["height"]) for f in plistlib.loads(files[name])["frames"].values()}
        filled += sum(width * height for _, _, width, height in stored)
        with Image.open(io.BytesIO(files[name.replace(".plist", ".jpg" if "_j" in name else ".png")])) as page:
            pages += page.width * page.height
    return pages, filled


def read(name):
    return plistlib.loads((RESOURCES / name).read_bytes())


class ContentTest(unittest.TestCase):
    def assert_all_among(self, names, present):
        self.assertTrue(names)
        self.assertEqual(sorted(names - set(present)), [])

    def test_every_sound_that_the_game_or_a_title_can_play_exists(self):
        self.assert_all_among(sounds_played(), os.listdir(RESOURCES))

    def test_a_formatted_sound_is_filled_with_its_numbers_and_a_slip_stays_silent(self):
        code = '''put(a, ".mp3"); put(b, ".goto.mp3"); sound("goro.mp3.mp3"); sound("pop.short.mp3");
                  formatText("harp_%d.mp3", string); formatText("bell_%d.mp3", n)'''
        files, unknown = sounds_in(code, {"harp_%d": range(2)})
        self.assertEqual(files, {"pop.short.mp3", "harp_0.mp3", "harp_1.mp3"})
        self.assertEqual(unknown, {"bell_%d"})

    def test_each_titles_pages_are_little_larger_than_its_pictures(self):
        titles = title_folders()
        self.assertGreaterEqual(len(titles), 12)
        for title, files in sorted(titles.items()):
            pages, filled = page_fill(files)
            with self.subTest(title):
                self.assertGreater(filled, 0)
                # Frames lie on a grid and keep a border, so a page cannot be filled whole.
                self.assertLessEqual(pages, filled * 4 / 3)

    def test_every_particle_texture_exists(self):
        textures = named_in_code(r'"(particle_\w+\.png)"')
        for path in (CLASSES.parent / "Content/Particles").iterdir():
            textures.add(read(f"{path.stem}.plist")["textureFileName"])
        self.assert_all_among(textures, os.listdir(RESOURCES))

    def test_every_picture_outside_the_rooms_exists(self):
        frames = [name for page in RESOURCES.glob("*Atlas_*.plist") for name in read(page)["frames"]]
        folders = ("Core", "Gadgets", "Menus", "Runtime", "Scenes", "Utils", "Widgets")
        names = set().union(*(named_in_code(r'"([a-zA-Z][\w@]*\.png)"', folder) for folder in folders))
        self.assert_all_among(names, frames + os.listdir(RESOURCES))

    def test_every_text_exists_in_every_language(self):
        asked = r'(?:getSystemMessage|appText)\('
        keys = named_in_code(asked + r'(?:[\w>().-]+ \? )?"(\w+)"') | named_in_code(asked + r'.* : "(\w+)"\)')
        for stem, numbers in (("month", range(1, 13)), ("dayOfWeek", range(7)), ("restore_error", range(1, 7))):
            keys |= {f"{stem}_{number}" for number in numbers}
        texts = read("app_text.plist")
        self.assert_all_among(keys, texts)
        for key in keys:
            self.assertEqual(sorted(texts[key]), sorted(LANGUAGES), key)

    def test_the_first_day_pays_for_a_monthly_and_a_daily_title_without_videos(self):
        ladders = {kind: entry["achievePoints"] for kind, entry in read("achievement.plist").items()}
        counts = {"LoginDayCount": 1, "StageClear": 10, "StageClearHard": 1, "UsedCoin": 0, "TotalStamp": 0}
        for price in (20, 10):
            # Stamps earn stamps, so claim until no rung is left.
            for _ in ladders["TotalStamp"]:
                counts["TotalStamp"] = sum(rung <= count for kind, count in counts.items() for rung in ladders[kind])
            counts["UsedCoin"] += price
            self.assertGreaterEqual(counts["TotalStamp"] // 5 * 5, counts["UsedCoin"])

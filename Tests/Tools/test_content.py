"""The built resources against what the game's code asks for."""

import os
import plistlib
import re
import unittest
from pathlib import Path

from resources.texts import LANGUAGES

CLASSES = Path(__file__).parents[2] / "Classes"
RESOURCES = Path(os.environ["OBRIN_RESOURCES"])


def named_in_code(pattern, folders="*"):
    """What the pattern's group matches. A number in a formatted name is taken as 0."""
    code = "".join(path.read_text() for path in CLASSES.glob(f"{folders}/**/*") if path.suffix in (".cpp", ".h"))
    return {name.replace("%d", "0") for name in re.findall(pattern, code)}


def read(name):
    return plistlib.loads((RESOURCES / name).read_bytes())


class ContentTest(unittest.TestCase):
    def assert_all_among(self, names, present):
        self.assertTrue(names)
        self.assertEqual(sorted(names - set(present)), [])

    def test_every_sound_exists(self):
        # Names such as ".mp3" are silent on purpose.
        self.assert_all_among(named_in_code(r'"(\w[\w%-]*\.mp3)"'), os.listdir(RESOURCES))

    def test_every_particle_texture_exists(self):
        textures = named_in_code(r'"(particle_\w+\.png)"')
        for path in (CLASSES.parent / "Content/Particles").iterdir():
            textures.add(read(f"{path.stem}.plist")["textureFileName"])
        self.assert_all_among(textures, os.listdir(RESOURCES))

    def test_every_picture_outside_the_rooms_exists(self):
        frames = [name for page in RESOURCES.glob("gameAtlas_*.plist") for name in read(page)["frames"]]
        folders = ("Core", "Gadgets", "Menus", "Runtime", "Scenes", "Utils", "Widgets")
        names = set().union(*(named_in_code(r'"([a-zA-Z][\w@]*\.png)"', folder) for folder in folders))
        self.assert_all_among(names, frames + os.listdir(RESOURCES))

    def test_every_text_exists_in_every_language(self):
        asked = r'(?:getSystemMessage|appText)\('
        keys = named_in_code(asked + r'(?:[\w>().-]+ \? )?"(\w+)"') | named_in_code(asked + r'.* : "(\w+)"\)')
        for stem, numbers in (("month", range(1, 13)), ("dayOfWeek", range(7)), ("restore_error", range(1, 4))):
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

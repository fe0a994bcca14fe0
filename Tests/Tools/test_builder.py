"""The builder's own rules, on small sources."""

import io
import os
import plistlib
import subprocess
import sys
import tempfile
import unittest
import zipfile
from pathlib import Path
from unittest import mock

import numpy
from PIL import Image

from resources import atlas, output, sound
from resources.drawing import Kit

BUILDER = Path(output.__file__).parents[1] / "build-resources"
GREETING = "{en: Hi %d, ja: a%d, ch: b%d, tw: c%d, ko: d%d, id: e%d, vi: f%d}"


def png(size, colour, box=None):
    picture = Image.new("RGBA", size)
    picture.paste(colour, box or (0, 0, *size))
    file = io.BytesIO()
    picture.save(file, "PNG")
    return file.getvalue()


class BuilderTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.enterContext(mock.patch.dict(os.environ, XDG_CACHE_HOME=str(self.folder / "cache")))
        self.write("fonts.yaml", "{}")

    def write(self, name, text):
        path = self.folder / "Content" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
        return path

    def build(self):
        command = [sys.executable, "-B", BUILDER, self.folder / "Content", self.folder / "Resources"]
        return subprocess.run(command, capture_output=True, text=True, check=False)

    def test_frames_give_back_their_pictures(self):
        pictures = {
            "full.png": png((30, 20), "red"),
            "twin.png": png((30, 20), "red"),
            "speck.png": png((400, 300), "blue", (100, 200, 110, 205)),
            "clear.png": png((50, 60), (0, 0, 0, 0)),
        }
        files = atlas.pack_atlas("a", pictures)
        frames, page = plistlib.loads(files["a0.plist"])["frames"], Image.open(io.BytesIO(files["a0.png"]))

        for name, file in pictures.items():
            frame = frames[name]
            stored = page.crop((frame["x"], frame["y"], frame["x"] + frame["width"], frame["y"] + frame["height"]))
            restored = Image.new("RGBA", (frame["fullWidth"], frame["fullHeight"]))
            restored.paste(stored, (frame["left"], frame["top"]))
            self.assertEqual(restored.tobytes(), Image.open(io.BytesIO(file)).tobytes(), name)
        self.assertEqual(frames["full.png"], frames["twin.png"])
        self.assertLess(frames["speck.png"]["width"], 20)
        self.assertEqual(page.getpixel((frames["full.png"]["x"] - 2, frames["full.png"]["y"] - 2)), (255, 0, 0, 255))

    def test_jpeg_frames_start_on_blocks_and_overflow_to_a_new_page(self):
        files = atlas.pack_atlas("a", {colour: png((2100, 2100), colour) for colour in ("red", "blue")}, True)
        self.assertEqual(sorted(files), ["a0.jpg", "a0.plist", "a1.jpg", "a1.plist"])
        (frame,) = plistlib.loads(files["a1.plist"])["frames"].values()
        self.assertEqual((frame["x"] % 16, frame["y"] % 16), (0, 0))

    def test_shared_shapes_nest_and_take_the_palette(self):
        self.write("Kit/palette.yaml", "sea: 001122")
        self.write("Kit/a.svg", '<svg><use id="floor" href="#tile"/></svg>')
        self.write("Kit/b.svg", '<svg><rect id="tile" width="4" height="4" fill="$sea"/></svg>')
        file = Kit(self.folder / "Content/Kit").draw('<svg viewBox="0 0 4 4"><use href="#floor"/></svg>', "test")
        self.assertEqual(Image.open(io.BytesIO(file)).convert("RGB").getpixel((2, 2)), (0x00, 0x11, 0x22))

    def test_a_note_has_its_pitch_and_a_loop_rings_over_its_seam(self):
        samples = sound.synthesise([{"notes": ". A5", "step": 0.9, "length": 0.5}], loop=1)
        self.assertEqual(len(samples), sound.RATE)
        self.assertAlmostEqual(numpy.abs(numpy.fft.rfft(samples)).argmax(), 880, delta=1)
        self.assertGreater(numpy.abs(samples[:100]).max(), 0.01)

    def test_an_archive_holds_its_files(self):
        archive = zipfile.ZipFile(io.BytesIO(output.zip_archive(output.inside("hut", {"a.plist": b"text"}))))
        self.assertEqual(archive.read("hut/a.plist"), b"text")

    def test_a_rebuild_touches_only_what_changed(self):
        self.write("Data/kept.yaml", "{1: one}")
        self.write("Data/changed.yaml", "[1]")
        gone = self.write("Data/gone.yaml", "[]")
        self.assertEqual(self.build().stderr, "")
        built = self.folder / "Resources"
        kept = (built / "kept.plist").stat().st_ino

        gone.unlink()
        self.write("Data/changed.yaml", "[2.5]")
        self.build()
        self.assertEqual((built / "kept.plist").stat().st_ino, kept)
        self.assertEqual(plistlib.loads((built / "changed.plist").read_bytes()), [2.5])
        self.assertFalse((built / "gone.plist").exists())

        (built / "kept.plist").unlink()
        self.build()
        self.assertEqual(plistlib.loads((built / "kept.plist").read_bytes()), {"1": "one"})

    def test_a_broken_source_is_named_with_the_reason(self):
        self.write("Texts/a.yaml", f"hi: {GREETING}")
        for name, text, reason in [
            ("Texts/b.yaml", "bye: " + GREETING.replace(", vi: f%d", ""), 'no text in "vi"'),
            ("Texts/b.yaml", "bye: " + GREETING.replace("d%d", "d%s"), "['%s'] in \"ko\""),
            ("Texts/b.yaml", f"hi: {GREETING}", "already in a.yaml"),
            ("Data/b.yaml", "a: 1\na: 2", ':2: "a" is given twice'),
            ("Data/b.yaml", "a: [{b: }]", "/a/0/b is empty"),
            ("Data/b.yaml", "- {en: Hi}", 'no text in "ja"'),
            ("Data/b.json", "{", "line 1"),
            ("Pictures/a_p/b.svg", "<svg><g></svg>", "mismatched tag"),
            ("Pictures/a_p/b.svg", '<svg><use href="#cow"/></svg>', 'no shape "#cow"'),
            ("Pictures/a_p/b.svg", '<svg fill="$mauve"/>', 'no "$mauve"'),
            ("Sounds/b.yaml", "v: {names: v, layers: [{tone: H2, length: 1}]}", '"H2" is not a note'),
            ("Sounds/b.yaml", "v: {names: v, layers: [{tone: 99, length: 1, echo: 2}]}", "echo"),
        ]:
            with self.subTest(text):
                path = self.write(name, text)
                result = self.build()
                path.unlink()
                self.assertEqual(result.returncode, 1)
                self.assertTrue(result.stderr.startswith(f"error: {path}"), result.stderr)
                self.assertIn(reason, result.stderr)

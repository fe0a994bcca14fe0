"""Packs pictures into the atlas pages of Docs/ResourceFormats.md."""

import io
import plistlib
from dataclasses import dataclass, field

import numpy
from PIL import Image

from .work import cached

PAGE_SIDE = 4096
# Scaled drawing blends neighbouring pixels, so each frame's edge is repeated outwards.
_BORDER = 2
_JPEG_BLOCK = 16


@dataclass
class _Part:
    """Pixels that are stored once, and the frames that show them."""

    image: Image.Image
    frames: dict = field(default_factory=dict)


class _Page:
    """Fills up in shelves, from the top. Parts must arrive tallest first."""

    def __init__(self, jpeg, width):
        self._jpeg = jpeg
        self._grid, self._border = (_JPEG_BLOCK, _JPEG_BLOCK) if jpeg else (1, _BORDER)
        self._width = width
        self._shelves = []  # [top, used width]
        self._height = 0
        self._placed = []

    def add(self, part):
        """False when there is no room."""
        width, height = (-(-(side + 2 * self._border) // self._grid) * self._grid for side in part.image.size)
        shelf = next((shelf for shelf in self._shelves if shelf[1] + width <= self._width), None)
        if shelf is None:
            if width > self._width or self._height + height > PAGE_SIDE:
                return False
            shelf = [self._height, 0]
            self._shelves.append(shelf)
            self._height += height
        self._placed.append((part, shelf[1] + self._border, shelf[0] + self._border))
        shelf[1] += width
        return True

    def frame_list(self):
        frames = {
            name: {"x": x, "y": y, "width": part.image.width, "height": part.image.height, **trim}
            for part, x, y in self._placed
            for name, trim in part.frames.items()
        }
        return plistlib.dumps({"frames": frames})

    def picture(self):
        border = self._border
        page = Image.new("RGBA", (max(used for _, used in self._shelves), self._height))
        for part, x, y in self._placed:
            if part.image.width > 0:
                bordered = numpy.pad(numpy.asarray(part.image), [(border, border), (border, border), (0, 0)], "edge")
                page.paste(Image.fromarray(bordered), (x - border, y - border))
        file = io.BytesIO()
        if self._jpeg:
            page.convert("RGB").save(file, "JPEG", quality=90, subsampling=0)
        else:
            page.save(file, "PNG")
        return file.getvalue()


@cached
def pack_atlas(stem, pictures, jpeg=False):
    """The files STEM0.plist, STEM0.png (or .jpg), STEM1.plist... for a dict from frame name to PNG file."""
    parts = sorted(_trimmed_parts(pictures, jpeg), key=lambda part: (-part.image.height, -part.image.width))
    # A small atlas gets a narrow page, which leaves less of its shelves empty.
    is_small = sum(part.image.width * part.image.height for part in parts) < (PAGE_SIDE // 2) ** 2
    is_narrow = is_small and all(part.image.width < PAGE_SIDE // 3 for part in parts)
    pages = []
    for part in parts:
        if not any(page.add(part) for page in pages):
            pages.append(_Page(jpeg, PAGE_SIDE // 2 if is_narrow else PAGE_SIDE))
            if not pages[-1].add(part):
                raise ValueError(f"{next(iter(part.frames))} does not fit a page of {PAGE_SIDE} pixels a side")

    files = {}
    for number, page in enumerate(pages):
        files[f"{stem}{number}.plist"] = page.frame_list()
        files[f"{stem}{number}.{'jpg' if jpeg else 'png'}"] = page.picture()
    return files


def _trimmed_parts(pictures, jpeg):
    parts = {}
    for name, file in sorted(pictures.items()):
        full = Image.open(io.BytesIO(file)).convert("RGBA")
        alpha = full.getchannel("A")
        if jpeg and alpha.getextrema()[0] < 128:
            raise ValueError(f"{name} is see-through, which a JPEG page cannot hold")
        left, top, right, bottom = alpha.getbbox() or (0, 0, 0, 0)
        if right > 0:
            # One clear pixel stays, so that a cut edge is as smooth as the others when the picture turns.
            left, top = max(left - 1, 0), max(top - 1, 0)
            right, bottom = min(right + 1, full.width), min(bottom + 1, full.height)
        image = full.crop((left, top, right, bottom))
        part = parts.setdefault((image.size, image.tobytes()), _Part(image))
        part.frames[name] = {"left": left, "top": top, "fullWidth": full.width, "fullHeight": full.height}
    return parts.values()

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
# How many page widths are tried for each page, from the widest part to a whole page.
_WIDTHS_TRIED = 40


@dataclass
class _Part:
    """Pixels that are stored once, and the frames that show them."""

    image: Image.Image
    frames: dict = field(default_factory=dict)


@dataclass(frozen=True)
class _Box:
    left: int
    top: int
    width: int
    height: int

    @property
    def right(self):
        return self.left + self.width

    @property
    def bottom(self):
        return self.top + self.height

    def overlaps(self, other):
        return (
            self.left < other.right
            and other.left < self.right
            and self.top < other.bottom
            and other.top < self.bottom
        )

    def contains(self, other):
        return (
            self.left <= other.left
            and self.top <= other.top
            and other.right <= self.right
            and other.bottom <= self.bottom
        )

    def without(self, taken):
        """The largest boxes of what is left of this one around the taken box, which overlaps it."""
        left = _Box(self.left, self.top, taken.left - self.left, self.height)
        right = _Box(taken.right, self.top, self.right - taken.right, self.height)
        above = _Box(self.left, self.top, self.width, taken.top - self.top)
        below = _Box(self.left, taken.bottom, self.width, self.bottom - taken.bottom)
        return [box for box in (left, right, above, below) if box.width > 0 and box.height > 0]


class _Sheet:
    """A page being filled: each part goes where it leaves the least of a free box's shorter side."""

    def __init__(self, width, height):
        self._free = [_Box(0, 0, width, height)]
        self.placed = []  # (index, box)

    def add(self, index, width, height):
        """False when there is no room."""
        fits = [box for box in self._free if width <= box.width and height <= box.height]
        if not fits:
            return False
        best = min(fits, key=lambda box: (min(box.width - width, box.height - height), box.top, box.left))
        taken = _Box(best.left, best.top, width, height)
        self.placed.append((index, taken))
        split = [piece for box in self._free for piece in (box.without(taken) if box.overlaps(taken) else [box])]
        self._free = [box for box in split if not any(other != box and other.contains(box) for other in split)]
        # Equal boxes both survive the test above: keep one of each.
        self._free = list(dict.fromkeys(self._free))
        return True

    @property
    def size(self):
        boxes = [box for _, box in self.placed]
        return max(box.right for box in boxes), max(box.bottom for box in boxes)


class _Page:
    """Parts at their places. The page is as large as they need, and no larger."""

    def __init__(self, jpeg, placed):
        self._jpeg = jpeg
        self._border = _JPEG_BLOCK if jpeg else _BORDER
        self._placed = placed  # (part, box with its border)

    def frame_list(self):
        border = self._border
        frames = {
            name: {"x": box.left + border, "y": box.top + border, "width": part.image.width,
                   "height": part.image.height, **trim}
            for part, box in self._placed
            for name, trim in part.frames.items()
        }
        return plistlib.dumps({"frames": frames})

    def picture(self):
        border = self._border
        size = max(box.right for _, box in self._placed), max(box.bottom for _, box in self._placed)
        page = Image.new("RGBA", size)
        for part, box in self._placed:
            if part.image.width > 0:
                bordered = numpy.pad(numpy.asarray(part.image), [(border, border), (border, border), (0, 0)], "edge")
                page.paste(Image.fromarray(bordered), (box.left, box.top))
        file = io.BytesIO()
        if self._jpeg:
            page.convert("RGB").save(file, "JPEG", quality=90, subsampling=0)
        else:
            page.save(file, "PNG")
        return file.getvalue()


@cached
def pack_atlas(stem, pictures, jpeg=False):
    """The files STEM0.plist, STEM0.png (or .jpg), STEM1.plist... for a dict from frame name to PNG file."""
    parts = list(_trimmed_parts(pictures, jpeg))
    grid, border = (_JPEG_BLOCK, _JPEG_BLOCK) if jpeg else (1, _BORDER)
    sizes = [tuple(-(-(side + 2 * border) // grid) * grid for side in part.image.size) for part in parts]
    for part, (width, height) in zip(parts, sizes):
        if width > PAGE_SIDE or height > PAGE_SIDE:
            raise ValueError(f"{next(iter(part.frames))} does not fit a page of {PAGE_SIDE} pixels a side")

    files = {}
    for number, placed in enumerate(_pages(sizes, grid)):
        page = _Page(jpeg, [(parts[index], box) for index, box in placed])
        files[f"{stem}{number}.plist"] = page.frame_list()
        files[f"{stem}{number}.{'jpg' if jpeg else 'png'}"] = page.picture()
    return files


def _pages(sizes, grid):
    """The placed boxes of each page: as few pages as the parts need, each as small as they let it be."""
    waiting = sorted(range(len(sizes)), key=lambda index: (-sizes[index][1], -sizes[index][0], index))
    while waiting:
        page = _smallest_page(waiting, sizes, grid)
        if page is None:
            # Not all of them fit one page: fill a whole one, and the rest go on to the next.
            full = _Sheet(PAGE_SIDE, PAGE_SIDE)
            for index in waiting:
                full.add(index, *sizes[index])
            kept = [index for index, _ in full.placed]
            page = _smallest_page(kept, sizes, grid) or full.placed
        yield page
        taken = {index for index, _ in page}
        waiting = [index for index in waiting if index not in taken]


def _smallest_page(indices, sizes, grid):
    """The placings of all the parts on the page of least area that holds them, or None when no page does."""
    widest = max(sizes[index][0] for index in indices)
    best, best_area = None, None
    for step in range(_WIDTHS_TRIED + 1):
        width = widest + (PAGE_SIDE - widest) * step // _WIDTHS_TRIED // grid * grid
        sheet = _Sheet(width, PAGE_SIDE)
        if not all(sheet.add(index, *sizes[index]) for index in indices):
            continue
        used = sheet.size
        if best_area is None or used[0] * used[1] < best_area:
            best, best_area = sheet.placed, used[0] * used[1]
    return best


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

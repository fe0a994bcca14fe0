"""Where things are. Sources measure in units, from the upper left; the game in fractions, from the lower left."""

import math
from dataclasses import dataclass


@dataclass(frozen=True)
class Box:
    left: float
    top: float
    right: float
    bottom: float

    @staticmethod
    def sized(left, top, width, height):
        return Box(left, top, left + width, top + height)

    @staticmethod
    def around(points):
        xs, ys = zip(*points)
        return Box(min(xs), min(ys), max(xs), max(ys))

    @property
    def width(self):
        return self.right - self.left

    @property
    def height(self):
        return self.bottom - self.top

    @property
    def centre(self):
        return (self.left + self.right) / 2, (self.top + self.bottom) / 2

    @property
    def corners(self):
        return [(x, y) for x in (self.left, self.right) for y in (self.top, self.bottom)]

    def at_least(self, side):
        x, y = self.centre
        width, height = max(self.width, side), max(self.height, side)
        return Box.sized(x - width / 2, y - height / 2, width, height)

    def grown(self, margin):
        return Box(self.left - margin, self.top - margin, self.right + margin, self.bottom + margin)

    def contains(self, other):
        horizontally = self.left <= other.left and other.right <= self.right
        return horizontally and self.top <= other.top and other.bottom <= self.bottom

    def moved(self, matrix):
        return Box.around(map(matrix.apply, self.corners))

    def within(self, other):
        """The part that lies in the other box; None when there is none."""
        left, top = max(self.left, other.left), max(self.top, other.top)
        right, bottom = min(self.right, other.right), min(self.bottom, other.bottom)
        return Box(left, top, right, bottom) if left < right and top < bottom else None


@dataclass(frozen=True)
class Matrix:
    """An SVG transform. In `outer @ inner` the inner one applies first."""

    a: float = 1
    b: float = 0
    c: float = 0
    d: float = 1
    x: float = 0
    y: float = 0

    @staticmethod
    def placing(x, y, scale=1, turn=0, flip=False):
        cos, sin = scale * math.cos(math.radians(turn)), scale * math.sin(math.radians(turn))
        side = -1 if flip else 1
        return Matrix(side * cos, side * sin, -sin, cos, x, y)

    def __matmul__(self, inner):
        return Matrix(
            self.a * inner.a + self.c * inner.b,
            self.b * inner.a + self.d * inner.b,
            self.a * inner.c + self.c * inner.d,
            self.b * inner.c + self.d * inner.d,
            *self.apply((inner.x, inner.y)),
        )

    def inverted(self):
        determinant = self.a * self.d - self.b * self.c
        a, b, c, d = self.d / determinant, -self.b / determinant, -self.c / determinant, self.a / determinant
        return Matrix(a, b, c, d, -(a * self.x + c * self.y), -(b * self.x + d * self.y))

    def apply(self, point):
        x, y = point
        return self.a * x + self.c * y + self.x, self.b * x + self.d * y + self.y

    def __str__(self):
        return f"matrix({' '.join(f'{n:.6g}' for n in (self.a, self.b, self.c, self.d, self.x, self.y))})"


@dataclass(frozen=True)
class Mark:
    """A placed prop, or a part of one: its own box, and how that is put on the picture."""

    box: Box
    matrix: Matrix = Matrix()
    #: False for a prop that only marks a place, and for its parts.
    drawn: bool = True

    def moved(self, matrix):
        return Mark(self.box, matrix @ self.matrix, self.drawn)

    @property
    def bounds(self):
        return Box.around(map(self.matrix.apply, self.box.corners))


@dataclass(frozen=True)
class Canvas:
    """A kind of picture."""

    box: Box
    pixels_wide: int
    #: Where a tap reaches the picture.
    reach: Box

    def point(self, point):
        return {"x": round(point[0] / self.box.width, 4), "y": round(1 - point[1] / self.box.height, 4)}

    def area(self, box):
        size = {"width": round(box.width / self.box.width, 4), "height": round(box.height / self.box.height, 4)}
        return self.point((box.left, box.bottom)) | size

    def document(self, svg):
        width, height = self.box.width, self.box.height
        size = f'width="{self.pixels_wide}" height="{round(self.pixels_wide * height / width)}"'
        return f'<svg {size} viewBox="0 0 {width} {height}">{svg}</svg>'


_SQUARE = Box(0, 0, 1000, 1000)

# A back is taller than the screen, and the bars lie over its ends.
BACK = Canvas(Box(0, 0, 1000, 2400), 720, reach=Box(0, 530, 1000, 1870))
ITEM = Canvas(_SQUARE, 576, reach=_SQUARE)
ICON = Canvas(_SQUARE, 400, reach=_SQUARE)

"""The library of props, and drawings made by placing them."""

import difflib
import math
import re
import shlex
from dataclasses import dataclass, field
from xml.etree import ElementTree
from xml.sax.saxutils import escape, quoteattr

from ..sources import blame, read_text
from .geometry import Box, Mark, Matrix

_EXPRESSION = re.compile(r"\{([^{}]+)\}")
_NUMBER = re.compile(r"-?\d*\.?\d+(e-?\d+)?")
_HEX = re.compile(r"#?([0-9a-fA-F]{6})")

_FUNCTIONS = {
    "__builtins__": {},
    "abs": abs,
    "int": int,
    "max": max,
    "min": min,
    "sin": lambda degrees: math.sin(math.radians(degrees)),
    "cos": lambda degrees: math.cos(math.radians(degrees)),
    "pick": lambda index, *choices: choices[int(index) % len(choices)],
    # Looks random, and is the same in every build.
    "noise": lambda seed: round(math.sin(seed * 12.9898 + 1) * 437.585453 % 1, 3),
}


class Colour:
    """A prop's colour, with the shades that give it depth. Shadows lean to red and lights to yellow."""

    def __init__(self, digits):
        self._digits = digits

    def __str__(self):
        return f"#{self._digits}"

    def _mixed(self, tint, share):
        own = bytes.fromhex(self._digits)
        return Colour(bytes(round(a + (b - a) * share) for a, b in zip(own, bytes.fromhex(tint))).hex())

    pale = property(lambda self: self._mixed("fff8e6", 0.55))
    light = property(lambda self: self._mixed("fff4d6", 0.24))
    dark = property(lambda self: self._mixed("3d1c1c", 0.22))
    deep = property(lambda self: self._mixed("2e1418", 0.52))


@dataclass
class Drawing:
    svg: str = ""
    marks: dict = field(default_factory=dict)
    #: The Mark of each prop placed in it, also of those whose mark a later one of the same name took.
    placed: list = field(default_factory=list)

    def __add__(self, above):
        return Drawing(self.svg + above.svg, self.marks | above.marks, self.placed + above.placed)

    def shaded(self, shade):
        """With the shade laid over just what it covers."""
        outline = '<mask id="own-outline" mask-type="alpha"><use href="#own-shape"/></mask>'
        svg = f'<g id="own-shape">{self.svg}</g>{outline}<g mask="url(#own-outline)">{shade.svg}</g>'
        return Drawing(svg, self.marks, self.placed)

    def split_light(self):
        """(what is sharp, the soft light drawn over it), for a drawing that ends in soft light (the `soft-light`
        groups of the props); else (itself, None). Soft light loses nothing when it is stored small and drawn larger."""
        root = ElementTree.fromstring(f"<g>{self.svg}</g>")
        order = list(_drawn_in_order(root, False))
        first = next((index for index, (_, soft) in enumerate(order) if soft), None)
        if first is None or not all(soft for _, soft in order[first:]):
            return self, None
        sharp, light = ElementTree.fromstring(f"<g>{self.svg}</g>"), ElementTree.fromstring(f"<g>{self.svg}</g>")
        _prune(sharp, keep_soft=False)
        _prune(light, keep_soft=True)
        return Drawing(_inner(sharp), self.marks, self.placed), Drawing(_inner(light))

    def moved(self, matrix):
        marks = {name: mark.moved(matrix) for name, mark in self.marks.items()}
        return Drawing(f'<g transform="{matrix}">{self.svg}</g>', marks, [mark.moved(matrix) for mark in self.placed])


@dataclass
class _Placement:
    """One line of a drawing: PROP [@MARK] [X Y] [OPTION=VALUE...]."""

    name: str
    base: str | None = None
    position: list = field(default_factory=list)
    options: dict = field(default_factory=dict)

    @staticmethod
    def parse(line):
        if not isinstance(line, str) or not line.strip():
            raise ValueError(f"{line!r} is not a line of a drawing")
        name, *words = shlex.split(line)
        placement = _Placement(name)
        for word in words:
            if "=" in word:
                placement.options.update([word.split("=", 1)])
            elif word.startswith("@"):
                placement.base = word[1:]
            else:
                placement.position.append(_number(word))
        if len(placement.position) not in (0, 2):
            raise ValueError(f'"{line}" needs both X and Y, or neither')
        return placement


def look_up(table, name, kind):
    """The table's entry, or a ValueError that offers the nearest names."""
    if name not in table:
        near = difflib.get_close_matches(str(name), map(str, table))
        raise ValueError(f'there is no {kind} "{name}"' + (f" (but {', '.join(near)})" if near else ""))
    return table[name]


def read_props(paths):
    """The templates of the files, by name."""
    templates = {}
    for path in paths:
        with blame(path):
            try:
                root = ElementTree.fromstring(read_text(path))
            except ElementTree.ParseError as error:
                raise ValueError(error) from error
            for template in root:
                name = template.get("id")
                if name is None or name in templates or template.get("box") is None:
                    raise ValueError(f'the prop "{name}" needs a box and an id of its own')
                templates[name] = template
    return templates


class Library:
    """What a drawing can place: props, which are templates, and scenes, which are finished drawings."""

    def __init__(self, colours, templates, scenes=()):
        self._colours = colours
        self.templates = templates
        self.scenes = dict(scenes)

    def extended(self, templates=(), scenes=()):
        """A library with more in it. `scenes` gives the lines of each, and a scene may place those before it."""
        library = Library(self._colours, self.templates | dict(templates), self.scenes)
        for name, lines in dict(scenes).items():
            library.scenes[name] = library.draw(lines)
        return library

    def draw(self, lines, marks=(), centre=(0, 0)):
        """A drawing of one line or a list of them. They may refer to `marks`; a prop with no place goes to `centre`."""
        drawing = Drawing()
        for line in lines if isinstance(lines, list) else [lines]:
            if isinstance(line, str) and line.startswith("<"):
                drawing += Drawing(line)
            else:
                drawing += self._place(_Placement.parse(line), dict(marks) | drawing.marks, centre)
        return drawing

    def _place(self, placement, marks, centre):
        options = placement.options
        name = options.pop("as", placement.name)
        scale, turn, fit = (_number(options.pop(*key)) for key in (("scale", 1), ("turn", 0), ("fit", 0)))
        flip, opacity = _number(options.pop("flip", 0)), options.pop("opacity", None)

        if placement.name in self.scenes:
            drawing, centre = self.scenes[placement.name], (0, 0)
        else:
            drawing = self._instantiate(placement.name, options, name)
        own = Matrix.placing(0, 0, scale, turn, flip)
        if fit:
            bounds = look_up(drawing.marks, name, "prop").moved(own).bounds
            x, y = bounds.centre
            own = Matrix.placing(0, 0, fit / max(bounds.width, bounds.height)) @ Matrix.placing(-x, -y) @ own

        base = Matrix() if placement.base is None else look_up(marks, placement.base, "mark").matrix
        position = placement.position or (centre if placement.base is None else (0, 0))
        if opacity is not None:
            drawing = Drawing(f'<g opacity="{opacity}">{drawing.svg}</g>', drawing.marks, drawing.placed)
        return drawing.moved(base @ Matrix.placing(*position) @ own)

    def _instantiate(self, prop, options, name):
        template = look_up(self.templates, prop, "prop")
        values = {key: self._default(text) for key, text in template.items() if key not in ("id", "box")}
        for key, text in options.items():
            values[key] = self._like(look_up(values, key, f"option of {prop} called"), text)

        parts = {}
        svg = self._expand(template, values, parts)
        drawn = bool(svg.strip())
        whole = Mark(Box.sized(*map(_number, _fill(template.get("box"), values).split())), drawn=drawn)
        parts = {f"{name}.{part}": Mark(mark.box, mark.matrix, drawn) for part, mark in parts.items()}
        return Drawing(svg, {name: whole} | parts, [whole])

    def _expand(self, parent, values, parts):
        """The SVG of the element's children. Their parts are added to `parts`."""
        svg = escape(_fill(parent.text or "", values).strip())
        for element in parent:
            attributes = {key: _fill(text, values) for key, text in element.items()}
            if element.tag == "put":
                svg += self.draw(_fill(element.text, values)).svg
            elif element.tag == "part":
                x, y, width, height = (_number(attributes.get(key, 0)) for key in "xywh")
                box = Box.sized(-width / 2, -height / 2, width, height)
                parts[attributes["id"]] = Mark(box, Matrix.placing(x, y))
            elif element.tag == "if":
                svg += self._expand(element, values, parts) if _evaluate(attributes["test"], values) else ""
            elif element.tag == "repeat":
                for index in range(int(_number(attributes["count"]))):
                    svg += self._expand(element, values | {attributes.get("as", "i"): index}, parts)
            else:
                listed = "".join(f" {key}={quoteattr(text)}" for key, text in attributes.items())
                svg += f"<{element.tag}{listed}>{self._expand(element, values, parts)}</{element.tag}>"
        return svg

    def _default(self, text):
        if text.startswith(("$", "#")):
            return self._colour(text)
        return _number(text) if _NUMBER.fullmatch(text) else text

    def _like(self, default, text):
        """An option is of the same kind as its default."""
        if isinstance(default, Colour):
            return self._colour(text)
        return text if isinstance(default, str) else _number(text)

    def _colour(self, text):
        digits = _HEX.fullmatch(text)
        return Colour(digits[1] if digits else look_up(self._colours, text.removeprefix("$"), "colour"))


# What only serves the shapes that are drawn, and so stays in both halves of a split drawing.
_SERVING = {"defs", "mask", "clipPath", "linearGradient", "radialGradient", "pattern", "filter", "stop", "symbol"}


def _is_soft(element):
    return "soft-light" in element.get("class", "").split()


def _drawn_in_order(element, inside_soft):
    """(shape, whether it is soft light) for each shape drawn, in the order drawn."""
    for child in element:
        if child.tag in _SERVING:
            continue
        soft = inside_soft or _is_soft(child)
        if child.tag == "g" or (child.tag == "a" and len(child)):
            yield from _drawn_in_order(child, soft)
        else:
            yield child, soft


def _prune(element, keep_soft):
    """Leaves only the soft light, or all but it."""
    for child in list(element):
        if child.tag in _SERVING:
            continue
        if _is_soft(child):
            if not keep_soft:
                element.remove(child)
        elif child.tag in ("g", "a") and len(child):
            _prune(child, keep_soft)
        elif keep_soft:
            element.remove(child)


def _inner(root):
    return (root.text or "") + "".join(ElementTree.tostring(child, encoding="unicode") for child in root)


def _number(text):
    if not _NUMBER.fullmatch(str(text)):
        raise ValueError(f'"{text}" is not a number')
    number = float(text)
    return int(number) if number.is_integer() else number


def _evaluate(expression, values):
    try:
        return eval(expression, _FUNCTIONS, values)  # Props are this project's own sources, as its code is.
    except (ArithmeticError, AttributeError, LookupError, NameError, SyntaxError, TypeError) as error:
        raise ValueError(f"{{{expression}}}: {error}") from error


def _fill(text, values):
    def value_of(match):
        value = _evaluate(match[1], values)
        return f"{round(value, 3):g}" if isinstance(value, float) else str(value)

    return _EXPRESSION.sub(value_of, text)

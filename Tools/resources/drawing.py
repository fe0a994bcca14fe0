"""SVG text in, pixels out."""

import re
from xml.etree import ElementTree

from .data import load_yaml
from .sources import SourceError, blame, files_in, read_text, run_tool
from .work import cached

_REFERENCE = re.compile(r'(?:href="#|url\(#)([\w-]+)')
_ID = re.compile(r'\bid="([\w-]+)"')
_COLOUR = re.compile(r"\$([a-zA-Z]\w*)")
_NAMESPACE = 'xmlns="http://www.w3.org/2000/svg"'


class Kit:
    """What drawings share: the colours of `palette.yaml` and the shapes of every SVG file in the given folders."""

    def __init__(self, *folders):
        self.colours = {}
        self._shapes = {}
        for folder in folders:
            for path in files_in(folder, "palette.yaml"):
                self.colours.update(load_yaml(path, all_text=True))
            for path in files_in(folder, "*.svg"):
                self._add_shapes(path)

    def draw(self, svg, source):
        """The drawing as a PNG file. `source` is named if it is broken."""
        with blame(source):
            return _rasterise(self.complete(svg))

    def draw_file(self, path):
        return self.draw(read_text(path), path)

    def complete(self, svg):
        """The drawing as a standard SVG file, with only the shapes it uses, so that others can change at no cost."""
        _parse(svg)
        head, end, _ = svg.rpartition("</svg>")
        if end:
            svg = f"{head}<defs>{self._shapes_used_by(svg)}</defs></svg>"
        if _NAMESPACE not in svg:
            svg = svg.replace("<svg", f"<svg {_NAMESPACE}", 1)
        return _COLOUR.sub(self._colour, svg)

    def _add_shapes(self, path):
        with blame(path):
            root = _parse(read_text(path).replace(_NAMESPACE, ""))
        for shape in root:
            name = shape.get("id")
            if name is None or name in self._shapes:
                raise SourceError(path, f"a shared <{shape.tag}> needs an id of its own, not {name}")
            self._shapes[name] = ElementTree.tostring(shape, encoding="unicode")

    def _shapes_used_by(self, svg):
        known, wanted, used = set(_ID.findall(svg)), _REFERENCE.findall(svg), []
        while wanted:
            name = wanted.pop()
            if name in known:
                continue
            if name not in self._shapes:
                raise ValueError(f'there is no shape "#{name}"')
            used.append(self._shapes[name])
            known.update(_ID.findall(used[-1]))
            wanted += _REFERENCE.findall(used[-1])
        return "".join(used)

    def _colour(self, match):
        if match[1] not in self.colours:
            raise ValueError(f'the palette has no "{match[0]}"')
        return "#" + self.colours[match[1]]


def _parse(svg):
    try:
        return ElementTree.fromstring(svg)
    except ElementTree.ParseError as error:
        raise ValueError(error) from error


@cached
def _rasterise(svg):
    return run_tool(["rsvg-convert", "--format=png"], svg.encode())

"""One title: from its source file to the data and the pictures that the game loads."""

import contextlib
import dataclasses
import io

from PIL import Image

from ..atlas import pack_atlas
from ..data import load_yaml, property_list, source_lines
from ..sources import blame
from ..work import in_parallel
from .checks import check_title
from .geometry import BACK, ICON, ITEM
from .props import look_up
from .views import LIGHT_SHRINK, View

_SECTIONS = dict.fromkeys(("name", "version", "stage", "scenes", "icon", "backs", "items", "flags", "bugfix"))
# The version whose backs fill a tall screen.
_CODING_VERSION = 4


@contextlib.contextmanager
def _under(key):
    """Inside, an error names the key. A source of the wrong shape is one too."""
    try:
        yield
    except (AttributeError, TypeError, ValueError) as error:
        raise ValueError(f"{key}: {error}") from error


class Title:
    """Reading one checks it; nothing is drawn until its files are asked for."""

    def __init__(self, path, library, phrasebook, workshop, ends_row=True):
        self.path, self.key = path, path.stem
        #: Whether its clear leads to the clear screen, which shows back 1 as the player left it.
        self.ends_row = ends_row
        self._kit, self._phrasebook = workshop.kit, phrasebook
        #: file name -> SVG document
        self.pictures = {}
        #: number -> View
        self.back_views, self.item_views = {}, {}
        #: number -> the game's data; a back's touch areas are under "touches", as an item's are
        self.backs, self.items, self.flags = {}, {}, {}
        #: (flag, the marks that a hint says hold its clue)
        self.clues = []

        source = load_yaml(path)
        with blame(path):
            with _under("title"):
                for section in source:
                    look_up(_SECTIONS, section, "section")
                self._library = library.extended(scenes=source.get("scenes", {}))
                self.version = source.get("version", 1)
                self.name = phrasebook.translate(source["name"]) if "name" in source else None
                self.stage = {"codingVersion": _CODING_VERSION, "bgm": "bgm.mp3"} | source.get("stage", {})
                self.repairs = source.get("bugfix", [])
            for section, add in (("backs", self._add_back), ("items", self._add_item), ("flags", self._add_flag)):
                for number, entry in source.get(section, {}).items():
                    with _under(f"{section}/{number}"):
                        add(number, entry)
            with _under("icon"):
                self._icon = self._draw_icon(look_up(source, "icon", "section"))
            check_title(self, workshop.sounds)

    def line_of(self, path):
        """The line of the source on which the key or item begins; of the nearest that does, for a key that the
        builder made."""
        lines = source_lines(self.path)
        path = tuple(map(str, path))
        while path and path not in lines:
            path = path[:-1]
        return lines.get(path)

    def draw(self, name):
        """One of its pictures, as a PNG file."""
        return self._kit.draw(self.pictures[name], f"{self.path}: {name}")

    def icon(self):
        return self._kit.draw(self._icon, f"{self.path}: icon")

    def files(self):
        """The contents of its resource folder."""
        drawn = dict(zip(self.pictures, in_parallel(self.draw, self.pictures)))
        opaque = {name: file for name, file in drawn.items() if _is_opaque(file)}
        others = {name: file for name, file in drawn.items() if name not in opaque}
        with blame(self.path):
            lists = {
                "stage.plist": self.stage,
                "back.plist": {number: _without(back, "touches") for number, back in self.backs.items()},
                "touch.plist": {number: back["touches"] for number, back in self.backs.items()},
                "item.plist": self.items,
                "flag.plist": {str(number): flag for number, flag in self.flags.items()},
                "bugfix.plist": self.repairs,
                "panelAd.plist": {},
            }
            files = {name: property_list(data) for name, data in lists.items()}
            return files | pack_atlas("atlas_j", opaque, True) | pack_atlas("atlas_p", others, False)

    def _add_pictures(self, view, *groups, shrink=1):
        canvas = dataclasses.replace(view.canvas, pixels_wide=view.canvas.pixels_wide // shrink)
        for name, drawing in (picture for group in groups for picture in group.items()):
            document = canvas.document(drawing.svg)
            if self.pictures.setdefault(name, document) != document:
                raise ValueError(f"{name} is drawn twice")

    def _add_back(self, number, source):
        source = dict(source)
        # A back with something to watch just under the top bar can end the bar's shade above it.
        shade = source.pop("shade", None)
        view = self.back_views[number] = View(source, BACK, f"sup_{number}", self._library, self.back_views)
        vignette = self._library.draw("vignette 0 0" if shade is None else f"vignette 0 0 top={shade:g}")
        picture = self._library.scenes[f"back_{number}"] = view.drawing + vignette
        layers = {name: layer.shaded(vignette) for name, layer in view.layer_pictures().items()}
        self._add_pictures(view, {f"back_{number}.png": picture}, layers, view.extra_pictures())
        lights = {name: light.shaded(vignette) for name, light in view.layer_lights().items()}
        self._add_pictures(view, lights, shrink=LIGHT_SHRINK)
        self.backs[number] = view.data()

    def _add_item(self, number, source):
        source = {"name": f"item_{number}.png"} | (source if isinstance(source, dict) else {"draw": source})
        view = self.item_views[number] = View(source, ITEM, f"item_{number}", self._library, self.back_views)
        picture = self._library.draw("item_card 0 0") + view.drawing
        self._add_pictures(view, {source["name"]: picture}, view.layer_pictures(), view.extra_pictures())
        self._add_pictures(view, view.layer_lights(), shrink=LIGHT_SHRINK)
        self.items[number] = view.data()

    def _add_flag(self, number, source):
        flag = _without(source, "hints") | {"hintArray": [self._hint(hint) for hint in source.get("hints", [])]}
        for hint in source.get("hints", []):
            if str(hint.get("text", "")).split(" ")[0] in _CLUE_PHRASES and "at" in hint:
                self.clues.append((number, hint["at"]))
        if "place" in flag:
            flag["place"] = self._phrasebook.translate(flag["place"])
        self.flags[number] = flag

    def _hint(self, hint):
        if "text" in hint:
            hint = hint | {"text": self._phrasebook.translate(hint["text"])}
        if "id" not in hint:
            return hint
        if hint.get("onItem") or hint.get("isItem"):
            return look_up(self.item_views, hint["id"], "item").resolve(hint)
        return look_up(self.back_views, hint["id"], "back").resolve(hint)

    def _draw_icon(self, source):
        """It shows the layers that need no flag, as a new game does."""
        view = self.icon_view = View(source, ICON, "icon", self._library, self.back_views)
        layers = [drawing for drawing, conditions in view.layers.values() if not any("need" in k for k in conditions)]
        return ICON.document(sum(layers, view.drawing).svg)


# The stock phrases of a hint that says where a clue lies.
_CLUE_PHRASES = {"clue", "clues"}


def _without(entry, unwanted):
    return {key: value for key, value in entry.items() if key != unwanted}


def _is_opaque(file):
    picture = Image.open(io.BytesIO(file))
    return picture.mode == "RGB" or picture.getextrema()[-1][0] == 255

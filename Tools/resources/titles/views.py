"""One back or item: its pictures, and its data with marks turned into fractions."""

import fnmatch
import itertools
import dataclasses
from dataclasses import dataclass

from .gadgets import FAMILIES
from .geometry import BACK, ITEM, Box, Matrix
from .props import Drawing, look_up

_ARROWS = ("arrow_left", "arrow_center", "arrow_right")
_LAYER_CONDITIONS = {"from": "needFlagID", "until": "removeFlagID"}
# The sign of an open way out: arrows that rise in the doorway, shrinking and fading as if they went through it. Of the
# doorway's height: where they start below its middle and how far they rise; of its width, how large they start and end.
_WAY_OUT_SIGN = {"name": "way_out.plist", "wayOut": True, "max": 3, "lifeSpan": 1.5}
_WAY_OUT_START, _WAY_OUT_RISE = 0.22, 0.36
_WAY_OUT_SIZES = (0.5, 0.28)
_WAY_OUT_COLOUR = (1, 0.78, 0.16)
# Soft light over a layer is stored this many times smaller a side: the game draws every layer over the whole view.
LIGHT_SHRINK = 4
# A touch area is never smaller than a fingertip, in units.
SMALLEST_AREA = 130
# A locked thing's lock, at a tap, turns quickly, holds there long enough to be seen and turns back: the seconds of
# each turn and of the hold between them. The whole is over before the next tap at a player's pace.
_RATTLE_TURN, _RATTLE_HOLD = 0.1, 0.25


@dataclass(frozen=True)
class Area:
    """Where a touch area came from, and what it stands for."""

    #: Its key in the view's source: ("touches", N), or a gadget group's name, "places" and N.
    source: tuple
    #: The marks that its place names; none for a place of bare numbers.
    names: tuple
    #: Where it can be touched, in units.
    box: object
    #: The box of the place that it was made from, before it grew to a fingertip.
    place: object


class View:
    """Takes the keys that only the builder knows out of a source entry; the rest is the game's."""

    def __init__(self, source, canvas, stem, library, backs):
        self.canvas = canvas
        self._stem = stem
        self._source = dict(source)
        self._library = library
        self.marks = {}
        self.drawing = Drawing()
        #: name -> (drawing, conditions): what is laid over the picture while the conditions hold.
        self.layers = {}
        self.parent = None
        #: Takes the units of the back that it zooms from, at the root of its zooms, to its own.
        self.from_root = Matrix()
        #: name -> (drawing, conditions) of the layers of its back that a close-up leaves out.
        self.dropped = {}
        #: The names of the layers that its own source draws.
        self.own_layers = set()
        #: index in the touch areas of `data()` -> Area, for those made from a place.
        self.areas = {}
        #: (box in units, conditions) of the open way out whose sign the view shows, or None.
        self.way_out = None
        #: layer name -> [(mark of a chest of drawers, number of the drawer that it draws open)].
        self.opened_drawers = {}

        if "zoom" in self._source:
            self._zoom(self._source.pop("zoom"), backs)
        self.drawing += self._draw(self._source.pop("draw", []))
        for name, layer in self._source.pop("layers", {}).items():
            self._add_layer(str(name), layer)
        if "way_out" in self._source:
            self._add_way_out(self._source.pop("way_out"))
        #: name -> the lines that draw a picture that a script, a gadget or a key of the format shows
        self.extra_lines = {str(name): lines for name, lines in self._source.pop("pictures", {}).items()}
        self._extras = {name: self._draw(lines) for name, lines in self.extra_lines.items()}

    def bounds(self, place):
        """The box of a mark, of a list of marks, of "X Y" or of "LEFT TOP WIDTH HEIGHT"."""
        if isinstance(place, list):
            return Box.around(corner for each in place for corner in self.bounds(each).corners)
        words = str(place).split()
        if len(words) in (2, 4):
            return Box.sized(*map(float, (words + ["0", "0"])[:4]))
        return look_up(self.marks, place, "mark").bounds

    def resolve(self, data):
        """The data, with each `at`, `pos`, `area` and `end` replaced by the game's keys."""
        if isinstance(data, list):
            return [self.resolve(each) for each in data]
        if not isinstance(data, dict):
            return data
        resolved = {}
        for key, value in data.items():
            if key in ("at", "pos"):
                fractions = self.canvas.point(self.bounds(value).centre)
            elif key in ("area", "end"):
                fractions = self.canvas.area(self.bounds(value))
            else:
                resolved[key] = self.resolve(value)
                continue
            prefix = f"{key}_" if key in ("pos", "end") else ""
            resolved |= {prefix + name: fraction for name, fraction in fractions.items()}
        return resolved

    def drawn_marks(self):
        """name -> Mark of what is drawn on the view or on one of its layers, but not of what only marks a place."""
        groups = [self.drawing, *(drawing for drawing, _ in self.layers.values())]
        return {name: mark for group in groups for name, mark in group.marks.items() if mark.drawn}

    def things(self):
        """The boxes of what is drawn, without what fills the whole screen behind it."""
        groups = [self.drawing, *(drawing for drawing, _ in self.layers.values())]
        boxes = (mark.bounds for group in groups for mark in group.placed if mark.drawn)
        return [box for box in boxes if not box.contains(self.canvas.reach)]

    def tap_point(self, area):
        """The middle of what the area stands for as drawn, within the area; in units. A place of bare numbers stands
        for the thing that it overlaps most."""
        drawn = self.drawn_marks()
        boxes = [drawn[name].bounds for name in area.names if name in drawn]
        boxes = boxes or ([area.place] if area.names else self.things())
        shown = [box.within(area.box) for box in boxes]
        shown = [box for box in shown if box is not None] or [area.box]
        return max(shown, key=lambda box: box.width * box.height).centre

    def drawn_apart(self, lines):
        """The lines drawn on the view as a layer of its own would be, leaving its marks as they are."""
        return self._library.draw(lines, dict(self.marks), self.canvas.box.centre)

    def extra_pictures(self):
        """The drawings that a script or a gadget shows, by file name."""
        return {self._file_name(name): drawing for name, drawing in self._extras.items()}

    def layer_pictures(self):
        """The drawings of the layers, without the soft light that `layer_lights` lays over them."""
        return {self._file_name(name): drawing.split_light()[0] for name, (drawing, _) in self.layers.items()}

    def layer_lights(self):
        """The soft light of each layer that ends in one, by file name; the game draws it as large as the view."""
        lights = ((name, drawing.split_light()[1]) for name, (drawing, _) in self.layers.items())
        return {self._light_name(name): light for name, light in lights if light is not None}

    def data(self):
        """The entry for the game, with its touch areas under "touches"."""
        entry = dict(self._source)
        self.areas = {}
        touches = [self._touch(area, index) for index, area in enumerate(entry.pop("touches", []))]
        for name, family in FAMILIES.items():
            if "places" in entry.get(name, {}):
                entry[name], areas = self._place_gadgets(name, family, dict(entry[name]), len(touches))
                touches += areas
        if "rotateSprites" in entry:
            entry["rotateSprites"] = _with_rattles(entry["rotateSprites"])
        if "shakeMap" in entry:
            entry["shakeMap"] = self._with_reload(entry["shakeMap"])

        if self.parent is not None:
            entry.setdefault("arrow_center", self.parent)
        for arrow in _ARROWS:
            if isinstance(entry.get(arrow), int):
                entry[arrow] = {"warpID": entry[arrow]}

        layers = []
        for name, (drawing, conditions) in self.layers.items():
            layers.append({"name": self._file_name(name)} | conditions)
            if drawing.split_light()[1] is not None:
                layers.append({"name": self._light_name(name)} | conditions)
        if layers:
            entry["supplements_custom"] = layers + entry.get("supplements_custom", [])
        if self.way_out is not None:
            entry["particles"] = entry.get("particles", []) + [self._way_out_sign()]
        return self.resolve(entry | {"touches": touches})

    def _add_way_out(self, sign):
        """`way_out: {at: door, from: 7}`: from the flag on which the way out stands open, its sign is shown in the
        doorway, here and in the close-ups of this view that draw it. `way_out: null` leaves it out of a close-up."""
        if sign is None:
            self.way_out = None
            return
        conditions = {}
        if "from" in sign:
            flags = sign["from"]
            conditions["needFlagID" + "s" * isinstance(flags, list)] = flags
        self.way_out = self.bounds(sign.get("at", "door")), conditions

    def _way_out_sign(self):
        box, conditions = self.way_out
        width = self.canvas.box.width
        x, y = self.canvas.point((box.centre[0], box.centre[1] + _WAY_OUT_START * box.height)).values()
        red, green, blue = _WAY_OUT_COLOUR
        colours = {}
        for end, alpha in (("start", 1), ("finish", 0)):
            colours |= {f"{end}ColorRed": red, f"{end}ColorGreen": green, f"{end}ColorBlue": blue}
            colours[f"{end}ColorAlpha"] = alpha
        first, last = _WAY_OUT_SIZES
        motion = {
            "x": x,
            "y": y,
            "angle": 90,
            "speed": round(_WAY_OUT_RISE * box.height / _WAY_OUT_SIGN["lifeSpan"] / width, 4),
            "startSize": round(first * box.width / width, 4),
            "finishSize": round(last * box.width / width, 4),
        }
        return _WAY_OUT_SIGN | motion | colours | conditions

    def _file_name(self, name):
        return name if name.endswith(".png") else f"{self._stem}_{name}.png"

    def _light_name(self, name):
        return self._file_name(name).removesuffix(".png") + "_light.png"

    def _draw(self, lines):
        drawing = self._library.draw(lines, self.marks, self.canvas.box.centre)
        self.marks |= drawing.marks
        return drawing

    def _zoom(self, zoom, backs):
        self.parent = zoom.get("back")
        parent = look_up(backs, self.parent, "earlier back")
        x, y = parent.bounds(zoom.get("at", "500 1200")).centre
        target = self.bounds(zoom["to"]).centre if "to" in zoom else self.canvas.box.centre
        matrix = Matrix.placing(*target, zoom.get("by", 1)) @ Matrix.placing(-x, -y)

        self.from_root = matrix @ parent.from_root
        self.drawing = parent.drawing.moved(matrix)
        self.marks = {name: mark.moved(matrix) for name, mark in parent.marks.items()}
        # A layer stays when anything that it places is in sight, a part of it or a thing whose mark a later one of
        # the same name took: a row of jars leaves only the last one's mark.
        for name, (drawing, conditions) in parent.layers.items():
            moved = drawing.moved(matrix)
            things = [*moved.marks.values(), *moved.placed]
            if not things or any(mark.bounds.within(self.canvas.box) for mark in things):
                self.layers[name] = moved, conditions
                if name in parent.opened_drawers:
                    self.opened_drawers[name] = parent.opened_drawers[name]
        if parent.way_out is not None:
            box, conditions = parent.way_out
            moved = box.moved(matrix)
            if self.canvas.box.contains(Box.sized(*moved.centre, 0, 0)):
                self.way_out = moved, conditions

    def _add_layer(self, name, layer):
        if layer is None:
            self.dropped[name] = look_up(self.layers, name, "layer")
            del self.layers[name]
            return
        self.own_layers.add(name)
        layer = dict(layer) if isinstance(layer, dict) else {"draw": layer}
        lines = layer.pop("draw", [])
        drawing = self._draw(lines)
        self.opened_drawers.pop(name, None)
        if drawers := _opened_drawers(lines):
            self.opened_drawers[name] = drawers
        for short, key in _LAYER_CONDITIONS.items():
            if short in layer:
                flags = layer.pop(short)
                layer[key + "s" * isinstance(flags, list)] = flags
        self.layers[name] = drawing, layer

    def _touch(self, area, index):
        area = {"touchThrough": True} | self._with_reload(area)
        if "area" in area:
            place = area.pop("area")
            box = self.bounds(place)
            made = Area(("touches", index), _names(place), None, box)
            area |= self._reachable(box.at_least(SMALLEST_AREA), index, made)
        if "warpID" in area and "customActionKey" not in area:
            area.setdefault("playSE", "pa_low_small.mp3")
        return area

    def _reachable(self, box, index, made):
        reached = box.within(self.canvas.reach)
        if reached is None:
            raise ValueError(f"no tap reaches the area around {box.centre}")
        self.areas[index] = dataclasses.replace(made, box=reached)
        return self.canvas.area(reached)

    @staticmethod
    def _with_reload(area):
        # A flag is there to change what is seen.
        return ({"needReload": True} if "enFlagID" in area else {}) | area

    def _place_gadgets(self, name, family, group, first):
        """The group with a gadget at each of its places, and their touch areas."""
        places, shared, touch = group.pop("places"), group.pop("each", {}), group.pop("touch", {})
        if isinstance(places, str):
            places = fnmatch.filter(self.marks, places) or [places]
        boxes = [self.bounds(place) for place in places]
        own_entries = itertools.chain(group.get(family.members, []), itertools.repeat({}))
        group[family.members] = [
            family.place(self.canvas.point(box.centre)) | shared | own for box, own in zip(boxes, own_entries)
        ]

        defaults = {"touchThrough": True}
        answer = group.get("answer", {})
        if "enFlagID" in answer:
            defaults |= {"needReload": True, "disableFlagID": answer["enFlagID"]}
        if self.canvas is ITEM:
            defaults["retainItemAfterUse"] = True
        if family is FAMILIES["pattern"]:
            group = {"centeringAnchor": True, "startAreaWidth": boxes[0].width / BACK.box.width} | group
            boxes, places = [self.bounds(places)], [places]
        areas = [
            self._reachable(box, first + number, Area((name, "places", number), _names(place), None, box))
            | {"customActionKey": family.key.format(number)}
            | defaults
            | touch
            for number, (box, place) in enumerate(zip(boxes, places))
        ]
        return group, areas


def _with_rattles(group):
    """`rattle: DEGREES` on a dial: a lock that swings so far and back at every tap, and so never changes; it takes the
    place of what the group's `each` gives its dials."""
    group = dict(group)
    group["sprites"] = [_rattle(member) for member in group.get("sprites", [])]
    return group


def _rattle(member):
    if "rattle" not in member:
        return member
    member = dict(member)
    angle = member.pop("rattle")
    swing = {"angle": angle, "maxAngle": angle, "duration": _RATTLE_TURN, "autoReverse": {"delay": _RATTLE_HOLD}}
    return member | swing


def _opened_drawers(lines):
    """(mark, drawer) of each chest of drawers that the lines draw with a drawer open."""
    opened = []
    for line in [lines] if isinstance(lines, str) else lines:
        words = str(line).split()
        options = dict(word.split("=", 1) for word in words[1:] if "=" in word)
        if words and words[0] == "drawers" and options.get("open", "0") not in ("0", ""):
            opened.append((options.get("as", "drawers"), int(options["open"])))
    return opened


def _names(place):
    """The marks that a place names."""
    if isinstance(place, list):
        return tuple(name for each in place for name in _names(each))
    return () if len(str(place).split()) in (2, 4) else (str(place),)

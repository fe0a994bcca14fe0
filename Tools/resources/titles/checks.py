"""Refuses a title whose data names something that is not there, or whose views show one thing and act on another."""

import json
import re
from pathlib import Path

from ..sources import SourceError
from .gadgets import FAMILIES, members_of
from .geometry import Box
from .views import SMALLEST_AREA

_BACK_KEYS = {"warpID", "warp", "from", "froms", "to"}
_ITEM_KEYS = {
    "getItemID", "getItemIDs", "useItemID", "useItemIDs", "needItemID", "needItemIDs", "removeItemID",
    "removeItemIDs", "itemID", "itemIDs",
}  # fmt: skip
_FLAG_KEYS = {
    "enFlagID", "needFlagID", "needFlagIDs", "disableFlagID", "disableFlagIDs", "removeFlagID", "removeFlagIDs",
    "flag", "flags", "flagID", "flagIDs", "startFlags", "withFlag",
}  # fmt: skip
# The game passes over a key that it does not know, so a slip of the pen would only show in play.
_TOUCH_KEYS = {
    "x", "y", "width", "height", "radius", "startAngle", "degree", "touchThrough", "priorityWarp", "stopSE",
    "needFlagID", "needFlagIDs", "disableFlagID", "disableFlagIDs", "needItemID", "needItemIDs", "useItemID",
    "needTemporaryFlag", "needTemporaryFlags", "needOtherFlag", "needShelfID", "needAngle", "needAngles", "disableSE",
    "noVibration", "playSE", "volume", "closeSwitches", "customActionKey", "customActionKey_1", "customActionKey_2",
    "useDrag", "useMoveAction", "enFlagID", "setTemporaryFlag", "setTemporaryFlags", "setOtherFlag", "setOtherFlags",
    "setCamera", "getItemID", "getItemIDs", "dontShowPopUp", "removeItemID", "removeItemIDs", "removeItemWithFlag",
    "retainItemAfterUse", "retainItemWithFlag", "needReload", "warpID", "replaceType", "warpWithFlag",
    "warpWithTemporary", "changeAngle", "setAngle", "change", "close", "removeAfterUse",
}  # fmt: skip
_APP_PICTURES = {"empty.png"}

# What the game reads a title's numbers and lists within, as Docs/TitleFormat.md lists it: (holds, low, high, keys),
# each key OWNER.KEY with OWNER an enclosing key, or * for any; of the rows for a key, the nearest owner's holds. A test
# holds this to the page, and the page to the game.
RANGES = (
    ("entries of a list", 0, 1000,
     "*.supplements *.supplements_remove *.zOrders *.coverNames *.supplements_temporary *.supplements_other "
     "*.supplements_custom *.sprites *.labels *.animateSupplements *.setItem *.clippingNodes *.particles *.setTemporaryFlags *.setOtherFlags *.strings "
     "*.positions *.indexs *.startPoses *.vec *.removeItemIDs *.getItemIDs *.itemIDs *.flagIDs *.froms answer.answer"),
    ("characters of an answer played or drawn", 0, 1000, "useInput.answer useInputRotate.answer pattern.answer"),
    ("states of a switch", 0, 1000, "switchSprites.count"),
    ("a state, position or frame", -1000, 1000,
     "switchSprites.minIndex switchSprites.index rotateSprites.index changingSprites.indexs"),
    ("seconds of a step", 0, 3600,
     "answer.delay autoReverse.delay rotateSprites.duration changingSprites.delay changingSprites.duration "
     "sliderSprites.duration useInput.duration useInput.duration_animate useInputRotate.duration"),
    ("degrees", -36000, 36000,
     "*.rotation *.angle *.maxAngle *.angles particles.var_angle particles.startSpin particles.var_startSpin "
     "particles.endSpin particles.var_endSpin"),
    ("fractions of the picture or the view", -100, 100,
     "*.x *.y *.pos_x *.pos_y *.scale *.scale_x *.scale_y dragSprites.end_x dragSprites.end_y dragSprites.end_width "
     "dragSprites.end_height dragSprites.border_left dragSprites.border_right dragSprites.border_bottom "
     "dragSprites.border_top particles.speed particles.var_speed particles.var_x particles.var_y particles.gravity_x "
     "particles.gravity_y particles.startSize particles.var_startSize particles.finishSize particles.var_finishSize"),
    ("opacities, colours and widths within the view", 0, 1,
     "*.opacity *.fontSize *.outlineWidth pattern.startAreaWidth pattern.endAreaWidth pattern.radius "
     + " ".join(f"particles.{end}Color{channel}{var}" for end in ("start", "finish")
                for var in ("", "Var") for channel in ("Red", "Green", "Blue", "Alpha"))),
    ("particles of an entry", 0, 10000, "particles.max"),
    ("seconds of emission", -1, 1000000, "particles.duration"),
)  # fmt: skip
_SHAPES = {"entries of a list": list, "characters of an answer played or drawn": str}
_RANGE_OF = {
    (*key.split("."), _SHAPES.get(holds, float)): (low, high) for holds, low, high, keys in RANGES for key in keys.split()
}


def check_title(title, sounds):
    """Raises a ValueError that names the first bad key."""
    if 1 not in title.backs:
        raise ValueError('backs: there is no back "1" to start on')
    sections = {"backs": title.backs, "items": title.items, "flags": title.flags, "bugfix": title.repairs}
    sections["stage"] = title.stage
    for path, value in _nodes(sections, ()):
        _check_range(path, value)
    for path, value in _leaves(sections, ()):
        _check_reference(title, path, value)
        if str(value).endswith(".mp3"):
            _require(sounds, value, "sound", path)
    for section in ("backs", "items"):
        for number, entry in sections[section].items():
            _check_view(title, (section, number), entry)
    for number, flag in title.flags.items():
        if not any(hint.get("isAnswer") or hint.get("type") == "answer" for hint in flag["hintArray"]):
            _refuse(("flags", number), "none of its hints is an answer")
    check_views(title)


def _leaves(data, path):
    if isinstance(data, (dict, list)):
        for key, value in data.items() if isinstance(data, dict) else enumerate(data):
            yield from _leaves(value, (*path, key))
    else:
        yield path, data


def _nodes(data, path):
    yield path, data
    if isinstance(data, (dict, list)):
        for key, value in data.items() if isinstance(data, dict) else enumerate(data):
            yield from _nodes(value, (*path, key))


def range_of(path, shape):
    """(low, high) that the game reads a value of the shape (list, str or float) at the path within, or None. Keys that
    are numbers (backs, flags, list places) name no field."""
    names = [step for step in path if isinstance(step, str) and not step.lstrip("-").replace(".", "").isdigit()]
    if not names:
        return None
    *owners, key = names
    for owner in (*reversed(owners), "*"):
        if (owner, key, shape) in _RANGE_OF:
            return _RANGE_OF[owner, key, shape]
    return None


def _check_range(path, value):
    if isinstance(value, bool) or not isinstance(value, (list, str, int, float)):
        return
    shape = float if isinstance(value, (int, float)) else type(value)
    bounds = range_of(path, shape)
    if bounds is None:
        return
    low, high = bounds
    if shape is float and not low <= value <= high:
        _refuse(path, f"{value} lies outside {low} to {high}")
    elif shape is not float and len(value) > high:
        _refuse(path, f"it has {len(value)} entries, more than the {high} that the game reads")


def _check_reference(title, path, value):
    *_, owner, key = ("", *(step for step in path if isinstance(step, str)))
    if key in _BACK_KEYS:
        _require(title.backs, value, "back", path)
    elif key in _ITEM_KEYS or (owner, key) == ("removeItemWithFlag", "id"):
        _require(title.items, value, "item", path)
    elif key in _FLAG_KEYS:
        _require(title.flags, value, "flag", path)
    elif str(value).endswith(".png") and key not in ("texture", "setName") and value not in _APP_PICTURES:
        _require(title.pictures, value, "picture", path)
    elif key == "answer" and not isinstance(value, str):
        _refuse(path, "an answer is a text; put it in quotes")


def _check_view(title, path, entry):
    # An item's supplements are listed by angle, a back's by flag.
    for key in ("supplements", "supplements_remove") if path[0] == "backs" else ("supplements_remove",):
        for flag in entry.get(key, {}):
            if float(flag) != 0:
                _require(title.flags, float(flag), "flag", (*path, key))
    for family, _, pictures in members_of(entry, path[1]):
        for picture in pictures:
            _require(title.pictures, picture, "picture", (*path, family))
    for index, area in enumerate(entry["touches"]):
        for key in area.keys() - _TOUCH_KEYS:
            _refuse((*path, "touches", index, key), "a touch area has no such key")
        if "width" not in area and "radius" not in area:
            _refuse((*path, "touches", index), "it has no area")


def _require(table, name, kind, path):
    if name not in table:
        _refuse(path, f'there is no {kind} "{name}"')


def _refuse(path, reason):
    raise ValueError(f"{'/'.join(map(str, path))}: {reason}")


# What makes a touch area more than a way to another view.
_DOINGS = {
    "customActionKey", "customActionKey_1", "customActionKey_2", "enFlagID", "getItemID", "getItemIDs", "useItemID",
    "removeItemID", "removeItemIDs", "setTemporaryFlag", "setTemporaryFlags", "setOtherFlag", "setOtherFlags",
    "warpWithFlag", "warpWithTemporary", "changeAngle", "setAngle", "setCamera", "change", "close", "closeSwitches",
    "useDrag", "useMoveAction",
}  # fmt: skip
_ARROWS = ("arrow_left", "arrow_center", "arrow_right")
# A touch area grows to a fingertip, so it may stand out so far around a small thing.
_REACH_BEYOND_AREA = 65


def check_views(title):
    """Raises a SourceError with the line of the first view that shows one thing and acts on another."""
    for number, view in title.back_views.items():
        entry = title.backs[number]
        for arrow in _ARROWS:
            if entry.get(arrow, {}).get("warpID") == number:
                _refuse_at(title, ("backs", number, arrow), "the arrow leads to the view that it is on")
        for index, area in enumerate(entry["touches"]):
            # On a view that takes a code, drawing it anew starts the entry over.
            starts_over = entry.keys() & {"useInput", "useInputRotate"}
            if area.get("warpID") == number and not area.keys() & _DOINGS and not starts_over:
                _refuse_at(title, ("backs", number, "touches", index), "it leads to the view that it is on")
        _check_areas(title, ("backs", number), view, entry)
        _check_clear_of_fixed_buttons(title, number, view)
        _check_close_up(title, number, view, entry)
    for number, view in title.item_views.items():
        _check_areas(title, ("items", number), view, title.items[number])
    _check_solved_everywhere(title)
    _check_turning_everywhere(title)
    _check_typed_shown(title)
    _check_wrong_code_shown(title)
    _check_stops_undone(title)
    _check_quick_taps(title)
    _check_turns_shown(title)
    _check_clear_picture(title)
    _check_way_out_signed(title)
    _check_card_keeps_clues(title)
    _check_drawers_in_register(title)
    _check_locks_answer(title)
    _check_hint_fingers(title)
    _check_answer_pictures(title)
    _check_drag_pieces_answer_a_touch(title)
    _check_hints_fix_the_states_they_show(title)


_FINGERS = [("x", "y"), ("x_1", "y_1"), ("x_2", "y_2"), ("x_3", "y_3")]
# A hint shows a back as a band this many widths high around its middle; an item's picture whole.
_HINT_BAND = 1.1
# The hand, a fifth of the picture's width, seen from its tip as it comes from the upper left: (left, up, right, down)
# in widths. Its cuff may be cut off by so much.
_HAND = (0.2, 0.175, 0.04, 0.065)
_CUFF = 0.03


def _check_hint_fingers(title):
    """A hint's finger points at something that its picture draws, and the hint's picture shows the whole hand."""
    for number, flag in title.flags.items():
        for index, hint in enumerate(flag["hintArray"]):
            on_item = hint.get("onItem") or hint.get("isItem")
            view = (title.item_views if on_item else title.back_views).get(hint.get("id"))
            if view is None:
                continue
            where = ("flags", number, "hints", index)
            things = view.things() + [mark.bounds for mark in view.drawn_marks().values()]
            canvas = view.canvas.box
            for x, y in _FINGERS:
                if x not in hint or y not in hint:
                    continue
                spot = Box.sized(hint[x] * canvas.width, (1 - hint[y]) * canvas.height, 0, 0)
                if not any(thing.contains(spot) for thing in things):
                    _refuse_at(title, where, "its finger points at nothing drawn")
            # The first finger may be turned by the hint; the others, and one that drags, come as they fall.
            spots = [(hint[x], hint[y], hint.get("direction") if x == "x" else None) for x, y in _FINGERS if x in hint]
            spots += [(point["x"], point["y"], hint.get("direction")) for point in hint.get("vec", [])]
            shown = canvas if on_item else _hint_band(canvas)
            for x, y, direction in spots:
                if not shown.grown(_CUFF * canvas.width).contains(_hand(canvas, x, y, direction)):
                    _refuse_at(title, where, "its finger's hand reaches out of the part of the picture that a hint shows")


# The gadget families whose answer an answer's picture shows.
_SHOWN_ANSWERS = {
    "orderSprites", "labelSupplements", "rotateSprites", "sliderSprites", "switchSprites", "pattern", "useInput",
    "useInputRotate", "changingSprites",
}  # fmt: skip


# Of those, the ones that play their answer: keys pressed, a part swung, a line traced by a finger.
_PLAYED_ANSWERS = {"useInput", "useInputRotate", "pattern"}


def _check_answer_pictures(title):
    """An answer's picture shows the answer of the first gadget of its view, by name, that has one, unless the hint
    gives a `key`. Where that gadget answers another step, its answer is right only as a solved state: not one to come,
    which it would give away, nor one that is played, which tells the player to do it again."""
    for number, flag in title.flags.items():
        for index, hint in enumerate(flag["hintArray"]):
            if not (hint.get("isAnswer") or hint.get("type") == "answer") or "key" in hint or "id" not in hint:
                continue
            on_item = hint.get("onItem") or hint.get("isItem")
            entry = (title.items if on_item else title.backs).get(hint["id"], {})
            family = next((name for name in sorted(entry) if name in _SHOWN_ANSWERS and "answer" in entry[name]), None)
            answered = _flags(entry[family]["answer"], "enFlagID") if family else {number}
            if number in answered:
                continue
            if family in _PLAYED_ANSWERS or any(other > number for other in answered):
                reason = f"its picture plays or gives away the answer of {family}, which is another step's: give it a"
                _refuse_at(title, ("flags", number, "hints", index), reason + " `key` that the room's script does not know")


def _hint_band(canvas):
    height = _HINT_BAND * canvas.width
    return Box.sized(canvas.left, canvas.centre[1] - height / 2, canvas.width, height)


def _hand(canvas, x, y, direction):
    """Where the hand lies whose tip is at (x, y), fractions from the lower left, as the game turns it."""
    if direction is None:
        from_left, from_above = x > 0.25, y <= 0.75
    else:
        from_left, from_above = direction % 2 == 0, direction < 2
    left, up, right, down = (side * canvas.width for side in _HAND)
    if not from_left:
        left, right = right, left
    if not from_above:
        up, down = down, up
    tip_x, tip_y = x * canvas.width, (1 - y) * canvas.height
    return Box.sized(tip_x - left, tip_y - up, left + right, up + down)


def _check_areas(title, path, view, entry):
    # An area made from a mark is the mark's box grown to a fingertip, so it lies on what the mark stands for; it can
    # only miss it where that is not drawn, or not shown.
    drawn, things = view.drawn_marks(), view.things()
    for index, made in view.areas.items():
        where, area = (*path, *made.source), entry["touches"][index]
        # What fills the screen behind the rest counts where the area names it: a door seen close up.
        named = [drawn[name].bounds for name in made.names if name in drawn]
        if not any(made.box.within(thing) for thing in named + things):
            _refuse_at(title, where, "nothing drawn lies under it")
        _check_shown(title, where, view, area, made.names)
        if area.keys() & {"getItemID", "getItemIDs", "useItemID"} and "enFlagID" in area:
            _check_taken(title, where, view, made.box, area)


# The buttons that stay over every back, in units: the hint and the menu on the top bar; the left arrow, the way back
# and the right arrow on the bottom one. Each takes taps on a square, `half` its side from its centre. The engine's
# tests hold the file to where the stage puts them.
_FIXED_BUTTONS = [
    Box(place["x"] - place["half"], place["y"] - place["half"], place["x"] + place["half"], place["y"] + place["half"])
    for place in json.loads((Path(__file__).parent / "fixed_buttons.json").read_text()).values()
]


def _check_clear_of_fixed_buttons(title, number, view):
    """No fixed button lies on a gadget's touch area as it stands before the bars cut it off: a tap meant for the
    gadget where it is drawn would reach the button, and what shows of it between the bars is a sliver."""
    for made in view.areas.values():
        if made.source[0] == "touches":
            continue
        box = made.place.at_least(SMALLEST_AREA)
        for button in _FIXED_BUTTONS:
            if box.within(button):
                x, y = (round(at) for at in button.centre)
                reason = f"the fixed button at {x} {y} covers its touch area: keep it between the bars"
                _refuse_at(title, ("backs", number, *made.source), reason)


def _check_shown(title, where, view, area, names):
    """What is drawn only on layers is touched only while one of them shows."""
    on_layers = [name for name in names if any(name in drawing.marks for drawing, _ in view.layers.values())]
    if not on_layers or any(name in view.drawing.marks for name in names):
        return
    needed, disabled = _flags(area, "needFlagID"), _flags(area, "disableFlagID")
    for drawing, conditions in view.layers.values():
        if drawing.marks.keys() & set(on_layers):
            shown_from, gone_from = _flags(conditions, "needFlagID"), _flags(conditions, "removeFlagID")
            if shown_from <= needed and (not gone_from or gone_from & disabled):
                return
    listed = ", ".join(on_layers)
    _refuse_at(title, where, f"{listed} is drawn only on layers that are not shown whenever it can be touched")


def _check_taken(title, where, view, box, area):
    """What an area takes away, or changes with an item, lies under it: an item is taken where it is drawn, and the
    thing that an item is used on is covered whole. The flag's other layers may be elsewhere in the view."""
    gone = list(_things_gone_with(view, area["enFlagID"]))
    under = [(layer, thing) for layer, thing in gone if thing.within(box)]
    # Each thing that a layer under the tap draws goes with it: two snowballs on one layer go at one tap.
    touched = {layer for layer, _ in under}
    beyond = {layer for layer, thing in gone if layer in touched and not box.grown(_REACH_BEYOND_AREA).contains(thing)}
    for layer in sorted(beyond):
        _refuse_at(title, where, f'its flag takes away the layer "{layer}", which reaches beyond it')
    if gone and not under and area.keys() & {"getItemID", "getItemIDs"}:
        listed = ", ".join(sorted({layer for layer, _ in gone}))
        _refuse_at(title, where, f"it gives an item, but what its flag takes away ({listed}) is drawn elsewhere")


def _things_gone_with(view, flag):
    """(layer, box) for each thing that the layers which the flag takes away draw, where a tap reaches it."""
    for name, (drawing, conditions) in view.layers.items():
        if flag in _flags(conditions, "removeFlagID"):
            for mark in drawing.placed:
                box = mark.bounds.within(view.canvas.reach)
                if mark.drawn and box is not None:
                    yield name, box


def _check_close_up(title, number, view, entry):
    """A layer of the room that a close-up's gadget takes the place of, or stands on, shows what its answer did."""
    answers = {
        family: entry[family]["answer"]["enFlagID"]
        for family in FAMILIES
        if "enFlagID" in entry.get(family, {}).get("answer", {})
    }
    gadgets = [made for made in view.areas.values() if made.source[0] in answers]
    if view.parent is None or not gadgets:
        return

    def under(made, drawing):
        return set(made.names) & drawing.marks.keys() or any(mark.bounds.within(made.box) for mark in drawing.placed)

    def placed_on(drawing):
        return any(set(made.names) & drawing.marks.keys() for made in gadgets)

    inherited = {name: layer for name, layer in view.layers.items() if name not in view.own_layers}
    stood_on = {name: layer for name, layer in inherited.items() if placed_on(layer[0])}
    for name, (drawing, conditions) in (view.dropped | stood_on).items():
        flags = {answers[made.source[0]] for made in gadgets if under(made, drawing)} or set(answers.values())
        if not flags & (_flags(conditions, "needFlagID") | _flags(conditions, "removeFlagID")):
            listed = " or ".join(map(str, sorted(flags)))
            where = ("backs", _owner_of(title, view.parent, name), "layers", name)
            _refuse_at(title, where, f"close-up {number} solves it, but it ignores flag {listed}")


# The gadgets that show their state where they stand: a passcode's keys and a drag piece show none.
_SHOWN_WHERE_THEY_STAND = (
    "labelSupplements", "switchSprites", "rotateSprites", "sliderSprites", "orderSprites", "changingSprites", "pattern",
)  # fmt: skip
# Of those, the ones that keep it while the player looks elsewhere; windows that turn and a traced line start anew.
_KEEPING_THEIR_STATE = {"labelSupplements", "switchSprites", "rotateSprites", "sliderSprites", "orderSprites"}


def _check_solved_everywhere(title):
    """Every view that draws where a gadget stands shows it as the gadget does: the room and the middle view behind a
    close-up, a closer view, and so the clear picture, which is back 1. Once its answer's flag is set they show it
    solved, and so does its own view once the group goes with the flag; until then they show what it shows first."""
    for number in title.back_views:
        for family in _SHOWN_WHERE_THEY_STAND:
            group = title.backs[number].get(family, {})
            if "enFlagID" in group.get("answer", {}):
                _check_shown_in_every_view(title, number, family, group)


def _check_shown_in_every_view(title, number, family, group):
    view, flag = title.back_views[number], group["answer"]["enFlagID"]
    places = [(made.source[2], made.place) for made in view.areas.values() if made.source[0] == family]
    members = group[FAMILIES[family].members]
    for other_number, other in title.back_views.items():
        if _root(title, other_number) != _root(title, number):
            continue
        elsewhere = other_number != number
        if not elsewhere and flag not in _flags(group, "removeFlagID"):
            continue
        # Another view may have gadgets of its own that show the same.
        own = family if elsewhere and family in title.backs[other_number] else None
        shown = f"back {other_number}" + (", which the clear screen shows," if other_number == 1 else "")
        for index, place in places:
            seen = place.moved(other.from_root @ view.from_root.inverted())
            if not _in_sight(other, seen) or _has_gadget_on(other, own, seen) or _only_rattles(family, members[index]):
                continue
            if not _empty_when_solved(family, group, index) and not _drawn_on(other, seen, lambda needs: flag in needs):
                reason = f"{shown} draws where gadget {index} stands, but shows nothing there once flag {flag} is set"
                _refuse_at(title, ("backs", number, family), reason)
            first_empty = _empty_at_first(family, members[index])
            unsolved = elsewhere and family in _KEEPING_THEIR_STATE and not first_empty
            if unsolved and not _drawn_on(other, seen, lambda needs: flag not in needs, with_picture=True):
                reason = f"{shown} draws where gadget {index} stands, but shows nothing there until flag {flag} is set"
                _refuse_at(title, ("backs", number, family), reason)


def _check_turning_everywhere(title):
    """Windows that turn by themselves turn in every view that draws where they stand: the room and the middle view
    behind their close-up, and a closer view, each with windows of its own there."""
    for number, view in title.back_views.items():
        places = [(made.source[2], made.place) for made in view.areas.values() if made.source[0] == "changingSprites"]
        for other_number, other in title.back_views.items():
            if other_number == number or _root(title, other_number) != _root(title, number):
                continue
            for index, place in places:
                seen = place.moved(other.from_root @ view.from_root.inverted())
                if _in_sight(other, seen) and not _turns_on(other, title.backs[other_number], other_number, seen):
                    reason = f"back {other_number} draws where window {index} turns, but turns nothing there"
                    _refuse_at(title, ("backs", number, "changingSprites"), reason)


def _turns_on(view, entry, number, place):
    """Whether the view has windows of its own on the place: gadgets placed there, or pictures of its windows drawn
    there, as windows with no place of their own draw them."""
    if _has_gadget_on(view, "changingSprites", place):
        return True
    group = entry.get("changingSprites", {})
    stem = group.get("name", f"sup_{number}")
    pictures = FAMILIES["changingSprites"].pictures
    names = {name for index, member in enumerate(group.get("sprites", [])) for name in pictures(member, stem, index)}
    drawings = [drawing for name, drawing in view.extra_pictures().items() if name in names]
    return any(mark.drawn and mark.bounds.within(place) is not None for drawing in drawings for mark in drawing.placed)


# Passcodes whose keys keep what they took: each fades out once pressed, or in.
_KEYS_THAT_STAY = {2, 3}


def _check_typed_shown(title):
    """A passcode shows what it has taken: each key, as it is pressed, shows what it typed where the code is read (its
    `flashName`), unless its keys stay as they were pressed."""
    for where, entry in _backs_and_items(title):
        group = entry.get("useInput", {})
        kind = group.get("addType", 1 if group.get("defaultAdd") else 0)
        if "answer" not in group or kind in _KEYS_THAT_STAY:
            continue
        keys = group.get("animateSupplements", group.get("sprites", []))
        if isinstance(keys, dict) or not all(key.get("flashName") or key.get("flashFile") for key in keys):
            reason = "its keys show nothing of what they typed: give each a `flashName` that shows it"
            _refuse_at(title, (*where, "useInput"), reason)


def _check_wrong_code_shown(title):
    """A passcode answers a whole wrong entry with a picture that shakes (`shakeSupName`), so that the player knows to
    try again; without it a wrong code looks the same as one not yet taken."""
    for where, entry in _backs_and_items(title):
        group = entry.get("useInput", {})
        if "answer" in group and not group.get("shakeSupName"):
            reason = "a wrong code shows no sign: give it a `shakeSupName`, a picture that shakes then"
            _refuse_at(title, (*where, "useInput"), reason + " (and an `incorrectPlaySE`)")


def _backs_and_items(title):
    """(section, number) and the data of every back and every item."""
    for section, entries in (("backs", title.backs), ("items", title.items)):
        for number, entry in entries.items():
            yield (section, number), entry


# The touch keys that run a gadget rather than the room's script.
_GADGET_KEYS = tuple(family.key.split("{")[0] for family in FAMILIES.values())
_ACTION_KEYS = ("customActionKey", "customActionKey_1", "customActionKey_2")


def _check_stops_undone(title):
    """Windows that turn by themselves stay as a tap stopped them until their view is drawn anew: a view whose windows
    have an answer has an area of its own, besides the windows, that draws it anew before they are solved, so that a
    wrong stop can be tried again where it happened."""
    for number, entry in title.backs.items():
        answer = entry.get("changingSprites", {}).get("answer", {})
        if not answer:
            continue
        solved = answer.get("enFlagID")
        if not any(_redraws_unsolved(area, solved) for area in entry["touches"]):
            reason = "a wrong stop holds its windows until the view is drawn anew: give the view an area that does so"
            _refuse_at(title, ("backs", number, "changingSprites"), reason + " (`needReload`), such as a lever")


def _redraws_unsolved(area, solved):
    keys = [str(area[key]) for key in _ACTION_KEYS if key in area]
    gadget = any(key.startswith(_GADGET_KEYS) for key in keys)
    return area.get("needReload") and not gadget and solved not in _flags(area, "needFlagID")


# Taps half a second apart all count: a key's animation, which holds every touch while it runs, is shorter.
_PLAYER_PACE = 0.5
# A flash holds at least this long, however short its "duration".
_SHORTEST_FLASH = 0.1


def _check_quick_taps(title):
    """A passcode's key is done before the next tap at a player's pace: a flash fades in, holds and fades out again, a
    key that stays fades once, a turning part swings there and back, and a window that a tap stops settles."""
    for where, entry in _backs_and_items(title):
        for family in ("useInput", "useInputRotate"):
            group = entry.get(family, {})
            held = _held_by_a_key(family, group)
            if "answer" in group and held >= _PLAYER_PACE:
                reason = f"each key holds every touch for {held:g} s: taps {_PLAYER_PACE:g} s apart must all count"
                _refuse_at(title, (*where, family), reason)
        for index, dial in enumerate(entry.get("rotateSprites", {}).get("sprites", [])):
            held = _held_by_a_turn(dial)
            if held >= _PLAYER_PACE:
                reason = f"it holds every touch for {held:g} s as it turns: taps {_PLAYER_PACE:g} s apart must all count"
                _refuse_at(title, (*where, "rotateSprites", "sprites", index), reason)
        reels = entry.get("changingSprites", {})
        held = _held_by_a_stop(reels)
        if reels and held >= _PLAYER_PACE:
            reason = f"each stop holds every touch for {held:g} s: taps {_PLAYER_PACE:g} s apart must all count"
            _refuse_at(title, (*where, "changingSprites"), reason + " (leave out its `deflection`)")


def _held_by_a_key(family, group):
    duration, fade = group.get("duration", 0), group.get("duration_animate", 0)
    if family == "useInputRotate":
        return 2 * duration
    if group.get("addType", 1 if group.get("defaultAdd") else 0) in _KEYS_THAT_STAY:
        return fade
    return 2 * fade + max(duration, _SHORTEST_FLASH)


def _held_by_a_turn(dial):
    """A dial turns, and one that turns back waits and turns again (its default turn takes a second)."""
    duration = dial.get("duration", 1)
    if "autoReverse" not in dial:
        return duration
    return 2 * duration + dial["autoReverse"].get("delay", 0)


# A stopped window settles for this long, and as long again before that when it bounces.
_SETTLE = 0.3


def _held_by_a_stop(reels):
    """A window that a tap stops fades fully in, after a bounce when the group's `deflection` is above 0; the group's
    value is the one the game reads, whatever a window says."""
    deflection = _leading_number(reels.get("deflection", 0))
    return 2 * _SETTLE if deflection > 0 else _SETTLE


def _leading_number(value):
    """A value read as a number the way the game reads one: a text by the number it starts with, else 0."""
    if isinstance(value, str):
        number = re.match(r"\s*[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?", value)
        return float(number[0]) if number else 0.0
    return float(value) if isinstance(value, (int, float)) else 0.0


def _check_turns_shown(title):
    """A part that turns at each key (`useInputRotate`) swings back every time, and so shows nothing of what it took."""
    for where, entry in _backs_and_items(title):
        if "answer" in entry.get("useInputRotate", {}):
            reason = "its part swings back at every key and shows nothing of what it took: give each input a switch"
            _refuse_at(title, (*where, "useInputRotate"), reason + " that stays as set")


# The keys on which a room's script opens its way out, with the picture "open" of the view where it is tapped, or of
# back D for "clear_D", and ends the title.
_WAY_OUT = re.compile(r"clear(?:_(\d))?")


def _check_clear_picture(title):
    """The clear screen shows back 1 as the player left it: where it draws the way out, it shows it open, with a layer
    from a flag that is set before the player leaves."""
    if not title.ends_row:
        return
    room, settable = title.back_views[1], _settable_flags(title)
    shown = [drawing.svg for drawing, conditions in room.layers.values() if _shown_at_the_end(conditions, settable)]
    for number, entry in title.backs.items():
        for index, area in enumerate(entry["touches"]):
            way_out = _WAY_OUT.fullmatch(str(area.get("customActionKey", "")))
            opened_on = int(way_out.group(1) or number) if way_out else None
            lines = title.back_views[opened_on].extra_lines.get("open") if opened_on in title.back_views else None
            if lines is None or _root(title, opened_on) != 1:
                continue
            opened = room.drawn_apart(lines)
            if any(mark.drawn and _in_sight(room, mark.bounds) for mark in opened.placed) and opened.svg not in shown:
                reason = "the clear screen shows back 1, which draws this way out shut: open it as a step of its own"
                _refuse_at(title, ("backs", number, "touches", index), reason + ", and draw `open` from its flag")


def _check_way_out_signed(title):
    """A way out that opens as a step of its own, at a tap on the view it is left from, shows from then on that the
    next tap there goes through: its sign (`way_out`) from the flag that opened it, and no earlier."""
    for number, entry in title.backs.items():
        opening = {area.get("enFlagID") for area in entry["touches"]} - {None}
        for index, area in enumerate(entry["touches"]):
            needed = _flags(area, "needFlagID")
            if not _WAY_OUT.fullmatch(str(area.get("customActionKey", ""))) or not needed & opening:
                continue
            sign = title.back_views[number].way_out
            shown_from = _flags(sign[1], "needFlagID") if sign else set()
            if not shown_from & needed & opening or not shown_from <= needed:
                flags = " and ".join(map(str, sorted(needed & opening)))
                reason = f"the way out opens here at flag {flags}, but nothing shows that a tap then goes through it"
                _refuse_at(title, ("backs", number, "touches", index), reason + f": give it a `way_out` from {flags}")


def _check_card_keeps_clues(title):
    """The icon, the card that a player taps to start the title, shows nothing that a hint says holds a clue: the
    player is to find it where the room keeps it. Only a thing drawn whole counts: a part, such as a cupboard's inside,
    may hold the clue only once the room has changed."""
    marks = title.icon_view.drawn_marks()
    for flag, place in title.clues:
        for name in place if isinstance(place, list) else [place]:
            mark = marks.get(name) if isinstance(name, str) and "." not in name else None
            if mark is not None and _in_sight(title.icon_view, mark.bounds):
                _refuse_at(title, ("icon",), f"it shows {name}, which holds the clue of flag {flag}")


def _check_drawers_in_register(title):
    """A gadget that stands on a drawer opens that drawer: its answer's flag draws no other drawer of the chest open."""
    for number, view in title.back_views.items():
        for family in FAMILIES:
            group = title.backs[number].get(family, {})
            flag = group.get("answer", {}).get("enFlagID")
            members = group.get(FAMILIES[family].members, [])
            places = [
                (made.source[2], made.place)
                for made in view.areas.values()
                if made.source[0] == family and not _only_rattles(family, members[made.source[2]])
            ]
            for name, drawers in view.opened_drawers.items():
                if flag is None or flag not in _flags(view.layers[name][1], "needFlagID"):
                    continue
                marks = view.layers[name][0].marks
                for chest, opened in drawers:
                    for index, place in places:
                        parts = [part for part in marks if part.startswith(f"{chest}.drawer")]
                        on = [part for part in parts if _centred_on(place, marks[part])]
                        if on and on[0] != f"{chest}.drawer{opened}":
                            reason = f"gadget {index} stands on {on[0]}, but flag {flag} opens {chest}.drawer{opened}"
                            _refuse_at(title, ("backs", number, family), reason + ": put it on the drawer it opens")


# What a touch area may have besides its place and sound, and still do nothing when it is tapped.
_SOUNDING_ONLY = {"x", "y", "width", "height", "radius", "startAngle", "degree", "touchThrough", "playSE", "volume"}


def _check_locks_answer(title):
    """A locked thing answers a tap with something to see: an area that only sounds as it refuses (`disableSE`), or
    that does nothing but sound, has a lock that rattles where it is (a dial with `rattle`), for the player who plays
    with the sound off."""
    for number, view in title.back_views.items():
        touches = title.backs[number]["touches"]
        rattles = [
            view.areas[index].box
            for index, area in enumerate(touches)
            if index in view.areas and str(area.get("customActionKey", "")).startswith("rotate_")
        ]
        for index, area in enumerate(touches):
            sounding = "disableSE" in area or ("playSE" in area and area.keys() <= _SOUNDING_ONLY)
            if not sounding or index not in view.areas:
                continue
            box = view.areas[index].box
            if not any(box.within(rattle) is not None for rattle in rattles):
                reason = "a tap here only sounds, and a player with the sound off sees nothing: give the lock a dial"
                _refuse_at(title, ("backs", number, "touches", index), reason + " that rattles (`rattle`) here")


def _only_rattles(family, member):
    """A dial of one position that turns back at every tap: a lock that rattles, with nothing to set or solve."""
    if family != "rotateSprites" or "autoReverse" not in member:
        return False
    return member.get("maxAngle", 360) == member.get("angle", 360)


def _centred_on(place, mark):
    x, y = place.centre
    box = mark.bounds
    return box.left <= x <= box.right and box.top <= y <= box.bottom


def _settable_flags(title):
    return {value for part in (title.backs, title.items) for path, value in _leaves(part, ()) if path[-1] == "enFlagID"}


def _shown_at_the_end(conditions, settable):
    """Whether a layer shows once every flag that can be set is set."""
    if any(key.startswith(("needTemporary", "needOther")) for key in conditions):
        return False
    needed, gone = _flags(conditions, "needFlagID"), _flags(conditions, "removeFlagID")
    return needed <= settable and not (gone and gone <= settable)


def _empty_when_solved(family, group, index):
    """A switch whose answer is its empty state."""
    if family != "switchSprites" or not isinstance(group["answer"].get("answer"), str):
        return False
    member, answer = group["sprites"][index], group["answer"]["answer"]
    empty = str(member.get("minIndex", 0)) if member.get("defaultEmpty") else None
    return index < len(answer) and answer[index] == empty


def _empty_at_first(family, member):
    """A switch that starts at its empty state, or a place for an order piece that starts with none."""
    if family == "switchSprites":
        return bool(member.get("defaultEmpty")) and member.get("index", member.get("minIndex", 0)) == member.get(
            "minIndex", 0
        )
    return family == "orderSprites" and not member.get("index", {}).get("default", 0)


def _root(title, number):
    while title.back_views[number].parent is not None:
        number = title.back_views[number].parent
    return number


def _in_sight(view, box):
    x, y = box.centre
    reach = view.canvas.reach
    return reach.left <= x <= reach.right and reach.top <= y <= reach.bottom


def _has_gadget_on(view, family, place):
    return any(made.place.within(place) is not None for made in view.areas.values() if made.source[0] == family)


def _drawn_on(view, place, shown_with, with_picture=False):
    """Whether a layer that needs such flags, or the picture itself, draws a thing about the place's size in the
    middle of it: a digit on a key, not the whole lock."""
    drawings = [drawing for drawing, conditions in view.layers.values() if shown_with(_flags(conditions, "needFlagID"))]
    for mark in (mark for drawing in drawings + [view.drawing] * with_picture for mark in drawing.placed):
        bounds = mark.bounds
        x, y = bounds.centre
        fits = place.grown(max(place.width, place.height) / 2).contains(bounds)
        if mark.drawn and fits and place.left <= x <= place.right and place.top <= y <= place.bottom:
            return True
    return False


def _owner_of(title, number, layer):
    """The back whose source draws the layer that a back has."""
    while title.back_views[number].parent is not None and layer not in title.back_views[number].own_layers:
        number = title.back_views[number].parent
    return number


def _flags(entry, key):
    return set(_pairs(entry, key))


def _pairs(entry, key):
    """The values of a key that may be written once (`needFlagID`) or as a list (`needFlagIDs`)."""
    listed = entry.get(f"{key}s", [entry[key]] if key in entry else [])
    return listed if isinstance(listed, list) else [listed]


def _refuse_at(title, path, reason):
    line, where = title.line_of(path), "/".join(map(str, path))
    raise SourceError(f"{title.path}:{line}" if line else title.path, f"{where}: {reason}")


def _check_drag_pieces_answer_a_touch(title):
    """A piece that moves only by a drag shows so when it is touched: it lifts (`selected_distance`), or its area
    sounds. Otherwise a tap on it does nothing at all, and nothing suggests that it can be dragged."""
    for section, entries in (("backs", title.backs), ("items", title.items)):
        for number, entry in entries.items():
            pieces = entry.get("dragSprites", {}).get("sprites", [])
            for area in entry["touches"]:
                keys = (area.get(key, "") for key in ("customActionKey", "customActionKey_1", "customActionKey_2"))
                piece = next((int(key[5:]) for key in keys if re.fullmatch(r"drag_\d", str(key))), None)
                if piece is None or piece >= len(pieces) or area.get("playSE"):
                    continue
                lift = pieces[piece].get("selected_distance", {})
                if not (lift.get("x") or lift.get("y")):
                    reason = f"drag piece {piece} gives nothing when touched: lift it with `selected_distance`, or"
                    reason += " give its area a sound (`touch: {playSE}`)"
                    _refuse_at(title, (section, number, "dragSprites"), reason)


# A hint's picture draws a gadget from the state that the player left it in, unless the hint sets that state.
_STATE_KEY_STEMS = {"switchSprites": "switch", "rotateSprites": "rotate", "orderSprites": "order"}


def _check_hints_fix_the_states_they_show(title):
    """A hint that is not the answer, and shows a gadget that keeps its state before that gadget is solved, sets the
    state that it shows (`setTemporaryFlags`, or a switch's `shelfIndex`): else its picture shows the player's own
    entry, right or wrong, as if it were the clue. A wider view that shows the gadget as it is set shows the room as it
    is, and may."""
    for number, flag in title.flags.items():
        for index, hint in enumerate(flag["hintArray"]):
            skipped = hint.keys() & {"key", "customActionKey", "fileName", "isCommentary"}
            if hint.get("isAnswer") or hint.get("type") == "answer" or skipped or "id" not in hint:
                continue
            fixed = {pair["key"] for pair in _pairs(hint, "setTemporaryFlag")}
            for key, shown in _states_shown(title, hint, number):
                if key not in fixed and not (shown == "switchSprites" and hint.keys() & {"shelfIndex", "shelfID"}):
                    reason = f"its picture shows {shown} as the player set it: set `{key}` in its `setTemporaryFlags`"
                    _refuse_at(title, ("flags", number, "hints", index), reason + ", as the gadget first shows it")


def _states_shown(title, hint, number):
    """(temporary flag, family) for each gadget of the hint's view, not yet solved, that keeps its state and that the
    hint's picture draws."""
    on_item = bool(hint.get("onItem") or hint.get("isItem"))
    view = (title.item_views if on_item else title.back_views).get(hint["id"])
    if view is None:
        return
    entry = (title.items if on_item else title.backs)[hint["id"]]
    shown = view.canvas.box if on_item else _hint_band(view.canvas.box)
    for family in sorted(_KEEPING_THEIR_STATE & entry.keys()):
        group = entry[family]
        if not _unsolved_at(group, number):
            continue
        members = group.get(FAMILIES[family].members, [])
        places = {made.source[2]: made.place for made in view.areas.values() if made.source[0] == family}
        for member_index, member in enumerate(members):
            place = places.get(member_index)
            if place is not None and place.within(shown) is not None:
                yield _state_key(family, group, member, member_index, hint["id"], on_item), family


def _unsolved_at(group, number):
    """Whether, while the hints of the flag show (every lower flag set, this one not), the group shows and its answer
    may not be given yet."""
    return group.get("answer", {}).get("enFlagID", 0) >= number and _shown_at(group, number)


def _shown_at(conditions, number):
    waits = any(needed >= number for needed in _flags(conditions, "needFlagID"))
    gone = _flags(conditions, "removeFlagID")
    return not waits and not (gone and all(flag < number for flag in gone))


def _state_key(family, group, member, index, owner, on_item):
    """The temporary flag under which the game keeps a gadget's state, as it names it."""
    if family == "labelSupplements":
        return f"label_item_{owner}_{index}" if on_item else f"label_{owner}_{index}"
    if "temporaryFlagKey" in member:
        return member["temporaryFlagKey"]
    if "temporaryFlagKey" in group:
        return f"{group['temporaryFlagKey']}_{index}"
    header = group.get("name", f"sup_{owner}")
    if family == "sliderSprites":
        return f"slide_{header}_{index}"
    stem = member.get("name", f"{header}_{index}")
    if family == "rotateSprites":
        stem = stem.removesuffix(".png")
    return f"{_STATE_KEY_STEMS[family]}_{stem}" + (f"_{index}" if "name" in member else "")

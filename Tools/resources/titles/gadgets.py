"""What the builder knows of each family of gadgets."""

from dataclasses import dataclass
from typing import Callable


def _position(point):
    return {"pos_x": point["x"], "pos_y": point["y"]}


def _nowhere(_):
    return {}


def _switch_pictures(sprite, stem, number):
    first = sprite.get("minIndex", 0)
    states = range(first + bool(sprite.get("defaultEmpty")), first + sprite.get("count", 0))
    return [f"{sprite.get('name', f'{stem}_{number}')}_{state}.png" for state in states]


def _order_pictures(sprite, stem, number):
    index = sprite.get("index", {}).get("default", 0)
    return [f"{sprite.get('name', f'{stem}_{number}')}_{index}.png"] if index else []


def _changing_pictures(sprite, stem, number):
    return [f"{sprite.get('name', stem)}_{number}_{index}.png" for index in sprite.get("indexs", [])]


def _one_picture(sprite, stem, number):
    return [sprite.get("name", f"{stem}_{number}").removesuffix(".png") + ".png"]


def _no_pictures(*_):
    return []


@dataclass(frozen=True)
class Family:
    #: The touch key of gadget number N.
    key: str
    #: The keys that put a gadget at a point.
    place: Callable = _position
    #: The pictures that a gadget needs, from its entry, the group's stem and its number.
    pictures: Callable = _one_picture
    #: The group's list of gadgets.
    members: str = "sprites"


FAMILIES = {
    "labelSupplements": Family("label_{}", lambda point: point | {"posFix": True}, _no_pictures, "labels"),
    "switchSprites": Family("switch_{}", pictures=_switch_pictures),
    "rotateSprites": Family("rotate_{}"),
    "changingSprites": Family("changing_{}", _nowhere, _changing_pictures),
    "useInput": Family("input_{}"),
    "useInputRotate": Family("input_rotate_{}", _nowhere, _no_pictures),
    "orderSprites": Family("order_{}", pictures=_order_pictures),
    "dragSprites": Family("drag_{}", dict),
    "sliderSprites": Family("slider_{}"),
    "pattern": Family("pattern", dict, _no_pictures, "startPoses"),
}


def members_of(entry, number):
    """(family's name, gadget's entry, its pictures) for every gadget of a back's or an item's data."""
    for name, family in FAMILIES.items():
        group = entry.get(name, {})
        for index, member in enumerate(group.get(family.members, [])):
            yield name, member, family.pictures(member, group.get("name", f"sup_{number}"), index)

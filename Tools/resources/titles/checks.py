"""Refuses a title whose data names something that is not there."""

from .gadgets import members_of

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


def check_title(title, sounds):
    """Raises a ValueError that names the first bad key."""
    if 1 not in title.backs:
        raise ValueError('backs: there is no back "1" to start on')
    sections = {"backs": title.backs, "items": title.items, "flags": title.flags, "bugfix": title.repairs}
    sections["stage"] = title.stage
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


def _leaves(data, path):
    if isinstance(data, (dict, list)):
        for key, value in data.items() if isinstance(data, dict) else enumerate(data):
            yield from _leaves(value, (*path, key))
    else:
        yield path, data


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

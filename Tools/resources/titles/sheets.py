"""Contact sheets, for looking at a title or at the props without playing."""

import io

from PIL import Image, ImageDraw

from ..sources import blame
from ..work import in_parallel
from .gadgets import members_of
from .geometry import BACK, ICON, Box
from .views import LIGHT_SHRINK

_CELL_WIDTH = 330
_COLUMNS = 6
# What the screen shows of a back, and the middle of it that a hint shows.
_ON_SCREEN = Box(0, 200, 1000, 2200)
_IN_HINTS = Box(0, 650, 1000, 1750)


def title_sheet(title, flags):
    """Every view with those flags set and its touch areas; then the pictures that only a script or a gadget shows."""
    cells, items = [], []
    pictures = dict(zip(title.pictures, in_parallel(lambda name: _open(title.draw(name)), title.pictures)))
    for group, views, entries in ((cells, title.back_views, title.backs), (items, title.item_views, title.items)):
        for number, view in views.items():
            name = entries[number].get("name", f"back_{number}.png")
            dressed = _dressed(pictures[name], pictures, entries[number], number, flags)
            group.append(_cell(_with_areas(dressed, view.canvas, entries[number]), name))
            for file in view.extra_pictures():
                group.append(_cell(Image.alpha_composite(dressed, pictures[file]), file))
    return _sheet(cells + items + [_cell(_open(title.icon()), "icon")], _COLUMNS)


def prop_sheet(library, names, kit):
    """The props as they look with no options."""

    def cell(name):
        with blame(name):
            svg = library.draw(['<rect width="1000" height="1000" fill="#e9d8bd"/>', f"{name} 500 520 fit=800"]).svg
        return _cell(_open(kit.draw(ICON.document(svg), name)), name, _CELL_WIDTH // 2)

    return _sheet(in_parallel(cell, names), 2 * _COLUMNS)


def prop_list(library, names):
    """A line for each prop: its box, its options and its parts."""
    for name in names:
        options = (f"{key}={text}" for key, text in library.templates[name].items() if key not in ("id", "box"))
        marks = library.draw(name).marks
        box = marks.pop(name).box
        parts = (part.removeprefix(name) for part in marks)
        yield " ".join([name, f"[{box.left:g} {box.top:g} {box.width:g} {box.height:g}]", *options, *parts])


def tap_list(title):
    """For each touch area, the step of a replay that taps the middle of what it stands for as drawn. An area that is
    not made from a place (a key of the game's own) is tapped in its middle."""
    for kind, place, entries, views in (
        ("back", "view", title.backs, title.back_views),
        ("item", "popup", title.items, title.item_views),
    ):
        for number, entry in entries.items():
            view = views[number]
            for index, area in enumerate(entry["touches"]):
                x, y = area["x"] + area.get("width", 0) / 2, area["y"] + area.get("height", 0) / 2
                if index in view.areas:
                    x, y = view.canvas.point(view.tap_point(view.areas[index])).values()
                yield f"{kind} {number}: tap {place} {x:.3f} {y:.3f}  # {_purpose(area)}"


def _purpose(area):
    keys = {"customActionKey": "", "useItemID": "use ", "getItemID": "get ", "enFlagID": "flag ", "warpID": "to "}
    return ", ".join(f"{word}{area[key]}" for key, word in keys.items() if key in area)


def _open(file):
    return Image.open(io.BytesIO(file)).convert("RGBA")


def _shows(entry, flags):
    def listed(key):
        return set(entry.get(f"{key}s", [entry[key]] if key in entry else []))

    # Temporary flags are unset on entering a title, and an unset one reads as 0: a gadget's state as on entry.
    temporary = entry.get("needTemporaryFlag", {"value": 0})
    on_entry = 0 in [temporary.get("value"), *temporary.get("values", [])]
    needed = listed("needFlagID") <= flags
    return on_entry and needed and not (listed("removeFlagID") and listed("removeFlagID") <= flags)


def _dressed(picture, pictures, entry, number, flags):
    shown = [(layer, layer["name"]) for layer in entry.get("supplements_custom", []) if _shows(layer, flags)]
    for family, gadget, files in members_of(entry, number):
        if files and _shows(entry[family], flags) and _shows(gadget, flags):
            place = {"pos_x": gadget["x"], "pos_y": gadget["y"]} if family == "dragSprites" else gadget
            shown.append((place, files[0]))
    for place, name in shown:
        x, y = (place.get(f"pos_{axis}", place.get(axis, 0.5)) - place.get(axis, 0.5) for axis in "xy")
        layer = Image.new("RGBA", picture.size)
        if name in pictures:
            # A soft light is stored smaller, and drawn as wide as the view.
            shown = pictures[name]
            if shown.width * LIGHT_SHRINK == picture.width:
                shown = shown.resize((picture.width, round(shown.height * picture.width / shown.width)), Image.BILINEAR)
            layer.paste(shown, (round(x * picture.width), round(-y * picture.height)))
        picture = Image.alpha_composite(picture, layer)
    return picture


def _with_areas(picture, canvas, entry):
    picture = picture.copy()
    pen = ImageDraw.Draw(picture)
    width, height = picture.size
    for area in entry["touches"]:
        x, y = area["x"] * width, (1 - area["y"]) * height
        if "radius" in area:
            radius = area["radius"] * width
            pen.ellipse((x - radius, y - radius, x + radius, y + radius), outline="magenta", width=3)
        else:
            pen.rectangle((x, y - area["height"] * height, x + area["width"] * width, y), outline="magenta", width=3)
    if canvas is BACK:
        for y in (_IN_HINTS.top, _IN_HINTS.bottom):
            row = y * width / BACK.box.width
            for left in (0, width - 40):
                pen.line((left, row, left + 40, row), "cyan", 5)
    return picture


def _cell(picture, caption, width=_CELL_WIDTH):
    if picture.height > picture.width:
        unit = picture.width / BACK.box.width
        picture = picture.crop((0, round(_ON_SCREEN.top * unit), picture.width, round(_ON_SCREEN.bottom * unit)))
    cell = picture.resize((width, picture.height * width // picture.width), Image.LANCZOS)
    pen = ImageDraw.Draw(cell)
    pen.rectangle((0, 0, width, 14), "black")
    pen.text((4, 2), caption, "white")
    return cell


def _sheet(cells, columns):
    rows = [cells[start : start + columns] for start in range(0, len(cells), columns)]
    heights = [max(cell.height for cell in row) + 2 for row in rows]
    pitch = max((cell.width for cell in cells), default=0) + 2
    sheet = Image.new("RGB", (pitch * columns, sum(heights) or 1), "dimgray")
    for index, row in enumerate(rows):
        for column, cell in enumerate(row):
            sheet.paste(cell, (column * pitch, sum(heights[:index])), cell)
    return sheet

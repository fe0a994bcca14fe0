"""The stages of Content/Titles, and where their files go: into the app, or into the bucket."""

from ..atlas import pack_atlas
from ..data import load_yaml, property_list
from ..drawing import Kit
from ..output import inside, merge, zip_archive
from ..sources import blame, files_in
from ..texts import check_all_translations
from ..work import in_parallel
from .phrases import Phrasebook
from .props import Library, look_up, read_props
from .title import Title

# By a stage's type: the icon atlas of its collection, and the titles in its row.
_COLLECTIONS = {
    "tutorial": ("obrin_icons_normal", 3),
    "normal": ("obrin_icons_normal", 3),
    "hard": ("obrin_icons_hard", 1),
    "special": ("obrin_icons_monthly", 1),
    "daily": ("obrin_icons_daily", 1),
}
_BUCKET = "Bucket"


class Workshop:
    """What all stages share."""

    def __init__(self, content):
        self.kit = Kit(content / "Pictures/Shared", content / "Props/Shading")
        self.library = Library(self.kit.colours, read_props(sorted(content.glob("Props/*.svg"))))
        self.phrasebook = Phrasebook().extended(content / "Titles/texts.yaml")
        voices = (voice for path in files_in(content / "Sounds", "*.yaml") for voice in load_yaml(path).values())
        self.sounds = {f"{name}.mp3" for voice in voices for name in voice.get("names", "").split()}


class Stage:
    """A folder with "stage.yaml", a file for each title, and any props and stock texts of its own."""

    def __init__(self, folder, workshop):
        self._folder, self._workshop = folder, workshop
        self._phrasebook = workshop.phrasebook.extended(folder / "texts.yaml")
        source = folder / "stage.yaml"
        self._entry = {"type": "normal", "playable_version": {"android": "1.0.0"}} | load_yaml(source)
        with blame(source):
            check_all_translations(self._entry)
            for key in ("order", "localized_name"):
                look_up(self._entry, key, "key")
            self.order = self._entry.pop("order")
            self.icon_atlas, self._title_count = look_up(_COLLECTIONS, self._entry["type"], "type")
            self._is_bundled = self._entry.pop("bundled", False) or self._entry["type"] == "tutorial"
            props = read_props(sorted(folder.glob("*.svg")))
            self.library = workshop.library.extended(props, self._entry.pop("scenes", {}))

    def title(self, key):
        ends_row = key.rpartition("_")[2] == str(self._title_count - 1)
        return Title(self._folder / f"{key}.yaml", self.library, self._phrasebook, self._workshop, ends_row)

    def titles(self):
        return [self.title(f"{self._folder.name}_{column}") for column in range(self._title_count)]

    def catalogue_entry(self, titles):
        title_info = [
            {
                "title_version": str(title.version),
                "existLocalResource": self._is_bundled,
                "localized_name": title.name or self._entry["localized_name"],
            }
            for title in titles
        ]
        return self._entry | {"file_name": self._folder.name, "titleInfo": title_info}

    def files(self, title):
        folder, resources = f"Titles/{title.key[0].upper()}{title.key[1:]}", f"{title.key}_resource"
        if self._is_bundled:
            return inside(f"{folder}/{resources}", title.files())
        resources += f"_{title.version}"
        return {f"{_BUCKET}/{folder}/{resources}.zip": zip_archive(inside(resources, title.files()))}


def titles(content):
    """The catalogue, the icon atlases, the bundled titles and the bucket."""
    if not (content / "Titles").is_dir():
        return {}
    workshop = Workshop(content)
    stages = [Stage(source.parent, workshop) for source in sorted(content.glob("Titles/*/stage.yaml"))]
    rows = [(stage, stage.titles()) for stage in sorted(stages, key=lambda stage: stage.order)]
    every_title = [(stage, title) for stage, row in rows for title in row]
    return merge(
        _catalogue(content / "Titles", [stage.catalogue_entry(row) for stage, row in rows]),
        _icon_atlases(every_title),
        *in_parallel(lambda pair: Stage.files(*pair), every_title),
    )


def _catalogue(folder, stage_info):
    source = folder / "catalogue.yaml"
    with blame(source):
        catalogue = load_yaml(source)
        check_all_translations(catalogue)
        name = f"version_{look_up(catalogue, 'VersionCode', 'key')}"
        file = property_list(catalogue | {"StageInfo": stage_info})
    return {"LocalVersion/version.plist": file, f"{_BUCKET}/Version/{name}.zip": zip_archive({f"{name}.plist": file})}


def _icon_atlases(every_title):
    icons = {}
    for stage, title in every_title:
        icons.setdefault(stage.icon_atlas, {})[f"{title.key}_icon.png"] = title.icon()
    return merge(*(pack_atlas(atlas, pictures, True) for atlas, pictures in icons.items()))

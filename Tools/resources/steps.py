"""The steps of the build. Each takes the folder of sources and gives files."""

import json
from pathlib import Path

from .atlas import pack_atlas
from .data import load_yaml, property_list
from .drawing import Kit
from .output import merge
from .sound import render_voice
from .sources import SourceError, blame, files_in
from .texts import check_all_translations, merge_tables
from .titles.catalogue import titles
from .work import in_parallel, prune_cache

_FONT_FOLDERS = ("opentype/noto", "noto-cjk", "google-noto-sans-cjk-fonts")


def draw_folder(kit, folder):
    """NAME.png for every NAME.svg at any depth."""
    paths = files_in(folder, "*.svg")
    pictures = in_parallel(kit.draw_file, paths)
    with blame(folder):
        return merge(*({f"{path.stem}.png": picture} for path, picture in zip(paths, pictures)))


def convert_folder(folder):
    """NAME.plist for every NAME.yaml, and the other files as they are."""
    files = {}
    for path in files_in(folder):
        name = path.relative_to(folder)
        with blame(path):
            if path.suffix == ".yaml":
                data = load_yaml(path)
                check_all_translations(data)
                files[str(name.with_suffix(".plist"))] = property_list(data)
            else:
                files[str(name)] = path.read_bytes()
            if path.suffix == ".json":
                json.loads(files[str(name)])
    return files


def pictures(content):
    kit = Kit(content / "Pictures/Shared")
    files = draw_folder(kit, content / "Pictures/Loose")
    for folder in sorted(content.glob("Pictures/*_[pj]")):
        with blame(folder):
            files |= pack_atlas(folder.name, draw_folder(kit, folder), folder.name.endswith("_j"))
    return files


def app_texts(content):
    return {"app_text.plist": property_list(merge_tables(files_in(content / "Texts", "*.yaml")))}


def data_files(content):
    return convert_folder(content / "Data")


def particles(content):
    return convert_folder(content / "Particles")


def sounds(content):
    """Each voice is encoded once, and answers to all of its names."""

    def render(job):
        path, voice, recipe = job
        with blame(f"{path}: {voice}"):
            names = recipe.pop("names", "").split()
            if not names:
                raise ValueError("it has no names")
            return dict.fromkeys((f"{name}.mp3" for name in names), render_voice(recipe))

    jobs = [(path, *voice) for path in files_in(content / "Sounds", "*.yaml") for voice in load_yaml(path).items()]
    with blame(content / "Sounds"):
        return merge(*in_parallel(render, jobs))


def shaders(content):
    return {f"shaders/{path.name}": path.read_bytes() for path in files_in(content / "Shaders")}


def fonts(content):
    """Links to the installed faces, which are too large to copy."""
    source = content / "fonts.yaml"
    files = {}
    for name, face in load_yaml(source).items():
        places = (Path("/usr/share/fonts", folder, face) for folder in _FONT_FOLDERS)
        files[name] = next((place for place in places if place.is_file()), None)
        if files[name] is None:
            raise SourceError(source, f"{face} is not installed; it comes with fonts-noto-cjk")
    return files


STEPS = (pictures, app_texts, data_files, particles, sounds, shaders, fonts, titles)


def build(content):
    """Every file of the game's resources."""
    prune_cache()
    groups = in_parallel(lambda step: step(content), STEPS)
    with blame(content):
        return merge(*groups)

"""Texts in the game's seven languages."""

import re

from .data import load_yaml
from .sources import SourceError, blame

LANGUAGES = ("en", "ja", "ch", "tw", "ko", "id", "vi")

# No space flag, so that "100% done" is prose.
_CONVERSION = re.compile(r"%%|%(?:(\d+)\$)?[-+#0]*\d*(?:\.\d+)?l*([difgs])")
_KINDS = {"d": "%d", "i": "%d", "f": "%f", "g": "%f", "s": "%s"}


def format_arguments(text):
    """The kinds of argument that a printf-style format takes, in the order in which they are passed."""
    conversions = [match for match in _CONVERSION.finditer(text) if match[2]]
    by_position = {int(match[1] or index): _KINDS[match[2]] for index, match in enumerate(conversions, 1)}
    return [by_position[position] for position in sorted(by_position)]


def check_translations(name, translations):
    """Raises a ValueError unless there is a text for every language, and all take the same arguments."""
    if not isinstance(translations, dict):
        raise ValueError(f'"{name}" is not a map from language to text')
    for language in translations:
        if language not in LANGUAGES:
            raise ValueError(f'"{name}" has the unknown language "{language}" (a comma outside quotes?)')
    for language in LANGUAGES:
        if not isinstance(translations.get(language), str):
            raise ValueError(f'"{name}" has no text in "{language}"')
        found, expected = format_arguments(translations[language]), format_arguments(translations["en"])
        if found != expected:
            raise ValueError(f'"{name}" takes {expected} in "en" but {found} in "{language}"')


def check_all_translations(data, place=""):
    """Checks every map within the data that has an English text."""
    if isinstance(data, dict) and isinstance(data.get("en"), str):
        check_translations(place, data)
    elif isinstance(data, (dict, list)):
        for key, item in data.items() if isinstance(data, dict) else enumerate(data):
            check_all_translations(item, f"{place}/{key}")


def merge_tables(paths):
    """One table, from key to translations, of several files."""
    table, homes = {}, {}
    for path in paths:
        entries = load_yaml(path, all_text=True)
        if not isinstance(entries, dict):
            raise SourceError(path, "it is not a map from key to translations")
        for key, translations in entries.items():
            if key in table:
                raise SourceError(path, f'"{key}" is already in {homes[key].name}')
            with blame(path):
                check_translations(key, translations)
            table[key], homes[key] = translations, path
    return table

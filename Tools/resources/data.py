"""YAML in, property lists out."""

import plistlib

import yaml

from .sources import SourceError, read_text


class _UniqueKeys:
    """Left alone, YAML lets the last of two equal keys win in silence."""

    def construct_mapping(self, node, deep=False):
        seen = set()
        for key, _ in node.value:
            if str(key.value) in seen:
                raise yaml.MarkedYAMLError(problem=f'"{key.value}" is given twice', problem_mark=key.start_mark)
            seen.add(str(key.value))
        return super().construct_mapping(node, deep)


class _DataLoader(_UniqueKeys, yaml.CSafeLoader):
    pass


class _TextLoader(_UniqueKeys, yaml.CBaseLoader):
    pass


def load_yaml(path, all_text=False):
    """The file's data. With `all_text` every scalar is a string, also No and 12."""
    try:
        return yaml.load(read_text(path), _TextLoader if all_text else _DataLoader)
    except yaml.MarkedYAMLError as error:
        raise SourceError(f"{path}:{error.problem_mark.line + 1}", error.problem) from error
    except yaml.YAMLError as error:
        raise SourceError(path, error) from error


def source_lines(path):
    """The line on which each key and each item of a list begins, by its path of keys and indexes as texts."""
    lines = {}

    def walk(node, where):
        lines.setdefault(where, node.start_mark.line + 1)
        if isinstance(node, yaml.MappingNode):
            for key, value in node.value:
                lines.setdefault((*where, str(key.value)), key.start_mark.line + 1)
                walk(value, (*where, str(key.value)))
        elif isinstance(node, yaml.SequenceNode):
            for index, item in enumerate(node.value):
                walk(item, (*where, str(index)))

    try:
        walk(yaml.compose(read_text(path), yaml.CSafeLoader), ())
    except yaml.YAMLError as error:
        raise SourceError(path, error) from error
    return lines


def property_list(data):
    """The data as an XML property list. Whole-number keys become texts; what it cannot hold is a ValueError."""
    return plistlib.dumps(_plain(data, ""))


def _plain(value, place):
    if isinstance(value, dict):
        for key in value:
            if type(key) not in (str, int):
                raise ValueError(f"the key {place}/{key} is not read as a text; put it in quotes")
        return {str(key): _plain(item, f"{place}/{key}") for key, item in value.items()}
    if isinstance(value, (list, tuple)):
        return [_plain(item, f"{place}/{index}") for index, item in enumerate(value)]
    if isinstance(value, (str, int, float)):
        return value
    raise ValueError(f"{place or '/'} is {'empty' if value is None else 'not a text, number, list or map'}")

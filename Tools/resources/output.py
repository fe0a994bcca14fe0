"""The folder of built files.

Throughout the builder, "files" is a dict from a relative name to its bytes, or to the Path that it links to.
"""

import hashlib
import io
import json
import zipfile
from pathlib import Path

from .sources import files_in


def inside(folder, files):
    """The same files, moved into a folder."""
    return {f"{folder}/{name}": contents for name, contents in files.items()}


def merge(*groups):
    """All the files of the groups. Two of one name are a ValueError."""
    merged = {}
    for files in groups:
        for name in sorted(files.keys() & merged.keys()):
            raise ValueError(f"two sources make {name}")
        merged.update(files)
    return merged


def zip_archive(files):
    """An archive of the files. It holds no dates, so the same files give the same bytes."""
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as archive:
        for name, contents in sorted(files.items()):
            method = zipfile.ZIP_STORED if name.endswith((".png", ".jpg", ".mp3")) else zipfile.ZIP_DEFLATED
            archive.writestr(zipfile.ZipInfo(name), contents, method)
    return buffer.getvalue()


def fingerprint(*folders):
    """Changes whenever a file in the folders is added, removed or written."""
    digest = hashlib.sha256()
    for path in (path for folder in folders for path in files_in(folder) if path.suffix != ".pyc"):
        status = path.stat()
        digest.update(f"{path} {status.st_size} {status.st_mtime_ns}\n".encode())
    return digest.hexdigest()


class OutputFolder:
    """Keeps a folder up to date. A manifest beside it tells what was built, so nothing else is ever deleted."""

    def __init__(self, path):
        self._path = path
        self._manifest = path.with_name(path.name + ".manifest")
        try:
            self._fingerprint, self._names = json.loads(self._manifest.read_text())
        except (OSError, ValueError):
            self._fingerprint, self._names = None, []

    def is_current(self, sources_fingerprint):
        return self._fingerprint == sources_fingerprint and all((self._path / name).exists() for name in self._names)

    def update(self, files, sources_fingerprint):
        for name in set(self._names) - files.keys():
            (self._path / name).unlink(missing_ok=True)
        for name, contents in files.items():
            _write_if_changed(self._path / name, contents)
        self._fingerprint, self._names = sources_fingerprint, sorted(files)
        self._manifest.write_text(json.dumps([self._fingerprint, self._names]))


def _write_if_changed(path, contents):
    is_link = isinstance(contents, Path)
    if not is_link and path.is_file() and path.read_bytes() == contents:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    # Renamed into place, so that a running game never reads half a file.
    fresh = path.with_name(path.name + ".new")
    fresh.unlink(missing_ok=True)
    if is_link:
        fresh.symlink_to(contents)
    else:
        fresh.write_bytes(contents)
    fresh.replace(path)

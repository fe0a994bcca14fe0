"""Doing slow work once, and on every core."""

import contextlib
import functools
import hashlib
import os
import pickle
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

_KEPT_SECONDS = 14 * 24 * 60 * 60


def in_parallel(function, items):
    """The results, in order. Threads suffice: the time goes into other programs and into compression."""
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        return list(pool.map(function, items))


def cache_folder():
    return Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "obrin-resources"


def cached(function):
    """Remembers the results of a pure function across runs and build folders.

    A result is filed under the `repr` of the arguments and the source of the function's module, so the function must
    depend on nothing else.
    """
    code = Path(sys.modules[function.__module__].__file__).read_bytes() + function.__name__.encode()

    @functools.wraps(function)
    def remembering(*arguments):
        entry = cache_folder() / hashlib.sha256(code + repr(arguments).encode()).hexdigest()
        with contextlib.suppress(OSError, EOFError, pickle.UnpicklingError):
            os.utime(entry)
            return pickle.loads(entry.read_bytes())
        result = function(*arguments)
        _store(entry, pickle.dumps(result))
        return result

    return remembering


def prune_cache():
    """Forgets what no build has asked for lately."""
    for entry in cache_folder().glob("*"):
        with contextlib.suppress(OSError):
            if entry.stat().st_mtime < time.time() - _KEPT_SECONDS:
                entry.unlink()


def _store(entry, data):
    # A cache that cannot be written only costs time.
    with contextlib.suppress(OSError):
        entry.parent.mkdir(parents=True, exist_ok=True)
        with tempfile.NamedTemporaryFile(dir=entry.parent, delete=False) as file:
            file.write(data)
        os.replace(file.name, entry)

"""Reading sources, and saying which one is broken."""

import contextlib
import subprocess


class SourceError(Exception):
    """A source that cannot be built. Its text is the file and the reason."""

    def __init__(self, source, reason):
        super().__init__(f"{source}: {reason}")


@contextlib.contextmanager
def blame(source):
    """Inside, a ValueError means that `source` is broken."""
    try:
        yield
    except ValueError as error:
        raise SourceError(source, error) from error


def files_in(folder, pattern="*"):
    """The matching files at any depth, in order, without hidden files."""
    return sorted(path for path in folder.rglob(pattern) if path.is_file() and not path.name.startswith("."))


def read_text(path):
    with blame(path):
        return path.read_text(encoding="utf-8")


def run_tool(command, data):
    """What the command prints when it is fed `data`. Its complaint is raised as a ValueError."""
    result = subprocess.run(command, input=data, capture_output=True, check=False)
    if result.returncode != 0:
        raise ValueError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout

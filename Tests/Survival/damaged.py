#!/usr/bin/python3
"""Damages the files of a played data folder one at a time, and plays on: the game must start, and no tap may crash or
block it.

Each scenario of Damaged/ plays the game into a data folder and keeps it. Then every file of that folder in turn (the
play records, the user record, the settings, the journals of the host, and the files of the downloaded titles) is
missing, empty, cut in half or of the wrong type: a map where a list is expected, texts where numbers are, a property
list where a picture is. On each damaged folder the game starts, plays the scenario's lines "#? STEP" as far as they
lead, then random taps, drags, shakes and trips to the background, restarts and plays on.

    damaged.py --replay build/release/obrin-replay [--all] [--taps 12] [--seed 1] [--jobs N] [SCENARIO.replay...]

Without --all each file is damaged in one way, which turns with the seed; with it, in every way.
"""

import argparse
import concurrent.futures
import json
import os
import plistlib
import random
import shutil
import subprocess
import sys
import tempfile
from dataclasses import dataclass
from pathlib import Path

from scenarios import setup_lines

HERE = Path(__file__).resolve().parent
# A damaged folder must not take longer than this; a game that hangs is a failure too.
CHECK_SECONDS = 120
# The replay's words for a place that is not on screen: the damage took it away, which is no fault.
ABSENT = "that is not there to be touched"
# What the sanitizers print as they end the game: a fault, whatever step was under way. When the leak checker's own
# tracer fails at an exit in the middle of play, it found nothing; the run without that step is checked in full.
SANITIZED = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer: detected", "runtime error:")
POINTS = (1080, 2160)


def mistyped(value):
    """A value of another kind, in the spirit of what a careless writer would leave."""
    if isinstance(value, dict):
        return list(value.values())
    if isinstance(value, list):
        return {str(index): item for index, item in enumerate(value)}
    if isinstance(value, bool):
        return "maybe"
    if isinstance(value, (int, float)):
        return "abc"
    if isinstance(value, str):
        return 7
    return "abc"


def read_tree(path):
    data = path.read_bytes()
    if path.suffix == ".json":
        return json.loads(data), "json"
    return plistlib.loads(data), "plist"


def write_tree(path, tree, kind):
    if kind == "json":
        path.write_text(json.dumps(tree))
    else:
        path.write_bytes(plistlib.dumps(tree, sort_keys=False))


def damage_root(path):
    """The whole file is of the wrong kind: a list for a map, a map for a list, a property list for a picture."""
    try:
        tree, kind = read_tree(path)
    except Exception:  # No tree inside: a picture, an archive.
        path.write_bytes(plistlib.dumps({"frames": [1, 2, 3]}))
        return
    write_tree(path, mistyped(tree), kind)


def damage_entries(path):
    """The file keeps its kind, but every entry of its top level holds the wrong kind of value."""
    try:
        tree, kind = read_tree(path)
    except Exception:
        path.write_bytes(b"\x89PNG\r\n\x1a\n" + b"\0" * 64)
        return
    if isinstance(tree, dict):
        tree = {key: mistyped(value) for key, value in tree.items()}
    elif isinstance(tree, list):
        tree = [mistyped(value) for value in tree]
    write_tree(path, tree, kind)


DAMAGES = {
    "missing": lambda path: path.unlink(),
    "empty": lambda path: path.write_bytes(b""),
    "truncated": lambda path: path.write_bytes(path.read_bytes()[: path.stat().st_size // 2]),
    "wrong root": damage_root,
    "wrong entries": damage_entries,
}


@dataclass
class Case:
    scenario: Path
    file: Path  # within the data folder, or within the bundled folder below
    damage: str
    bundled: Path | None = None  # a folder of resources: the damaged copy of its file is laid over it


def bundled_folders(scenario, replay):
    """The folders of resources named by the scenario's lines "#% ROOT FOLDER": those of a title, the bucket."""
    roots = {"{resources}": Path(replay).parent / "Resources", "{fixtures}": Path(replay).parent / "Fixtures"}
    folders = []
    for line in scenario.read_text().splitlines():
        if line.startswith("#%"):
            root, folder = line[2:].split()
            for mark, path in roots.items():
                root = root.replace(mark, f"{path}/")
            folders.append((Path(root), Path(folder)))
    return folders


def path_lines(scenario):
    return [line[2:].strip() for line in scenario.read_text().splitlines() if line.startswith("#?")]


def run(replay, script, work):
    """The replay's exit status and its report; None for the status of a replay that had to be stopped."""
    try:
        result = subprocess.run([replay, "--screenshots", str(work), str(script)], capture_output=True, text=True,
                                timeout=CHECK_SECONDS, env=os.environ | {"TMPDIR": str(work)})
    except subprocess.TimeoutExpired:
        return None, f"still running after {CHECK_SECONDS} s"
    return result.returncode, result.stderr.strip()


def prepare(replay, scenario, folder, work):
    work.mkdir(parents=True, exist_ok=True)
    script = work / f"prepare-{scenario.stem}.replay"
    script.write_text(f"include {scenario}\nkeep {folder}\n")
    status, report = run(replay, script, work)
    if status != 0:
        sys.exit(f"{scenario.name} fails on a sound folder: {report}")


def random_play(randomness, count):
    """Taps anywhere, now and then a drag, a shake or a trip to the background."""
    def point():
        return f"{randomness.uniform(0, POINTS[0]):.0f} {randomness.uniform(0, POINTS[1]):.0f}"

    lines = []
    for _ in range(count):
        roll = randomness.random()
        if roll < 0.1:
            lines.append(f"drag {point()} to {point()}")
        elif roll < 0.15:
            lines.append("shake")
        elif roll < 0.2:
            lines += ["background", "foreground"]
        else:
            lines.append(f"tap {point()}")
    return lines


def check(replay, case, prepared, work, taps, seed):
    """Gives what went wrong (nothing when all is sound), and how many steps found their place gone."""
    work.mkdir(parents=True)
    folder = work / "data"
    shutil.copytree(prepared, folder, symlinks=True)
    head = setup_lines(case.scenario) + [f"data {folder}", 'allow ""', "launch"]
    if case.bundled:
        # The whole top folder goes over the built one, as the bucket is found as a whole.
        top = case.file.parts[0]
        if len(case.file.parts) > 1:
            shutil.copytree(case.bundled / top, work / "resources" / top, symlinks=True)
        else:
            (work / "resources").mkdir()
            shutil.copy(case.bundled / top, work / "resources" / top)
        DAMAGES[case.damage](work / "resources" / case.file)
        head.insert(-3, f"resources {work / 'resources'}")
    else:
        DAMAGES[case.damage](folder / case.file)

    randomness = random.Random(f"{seed} {case.scenario.stem} {case.file} {case.damage}")
    steps = path_lines(case.scenario) + random_play(randomness, taps) + ["restart"]
    steps += path_lines(case.scenario)[:1] + random_play(randomness, taps // 2) + ["quit"]
    skipped = set()
    while True:
        lines = head + [step for number, step in enumerate(steps) if number not in skipped]
        script = work / "check.replay"
        script.write_text("\n".join(lines) + "\n")
        status, report = run(replay, script, work)
        if status == 0:
            return None, len(skipped)
        failed = failing_step(report, len(head), steps, skipped)
        crashed = status is None or status < 0 or any(mark in report for mark in SANITIZED)
        if crashed or failed is None or ABSENT not in report:
            return report or f"the replay ends with {status}", len(skipped)
        skipped.add(failed)


def failing_step(report, head_length, steps, skipped):
    """Which of the steps after the launch the report names."""
    first = report.split("\n", 1)[0]
    try:
        line = int(first.split(":")[1])
    except (IndexError, ValueError):
        return None
    kept = [number for number in range(len(steps)) if number not in skipped]
    index = line - 1 - head_length
    return kept[index] if 0 <= index < len(kept) else None


def cases_of(scenario, prepared, bundled, everything, randomness):
    """Every file of the data folder, and of the bundled folders; a missing bundled file would be found in the build
    beneath, so those are only damaged."""
    sources = [(None, path.relative_to(prepared)) for path in sorted(prepared.rglob("*")) if path.is_file()]
    for root, folder in bundled:
        sources += [(root, path.relative_to(root)) for path in sorted((root / folder).rglob("*")) if path.is_file()]
    cases = []
    offset = randomness.randrange(len(DAMAGES))
    for number, (root, file) in enumerate(sources):
        kinds = [kind for kind in DAMAGES if not (root and kind == "missing")]
        chosen = kinds if everything else [kinds[(offset + number) % len(kinds)]]
        cases += [Case(scenario, file, damage, root) for damage in chosen]
    return cases


def main():
    options = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    options.add_argument("--replay", required=True, help="the obrin-replay program")
    options.add_argument("--all", action="store_true", help="every kind of damage to every file")
    options.add_argument("--taps", type=int, default=12, help="random steps after the scripted ones (default: 12)")
    options.add_argument("--seed", type=int, default=1)
    options.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    options.add_argument("--keep", action="store_true", help="keep the folders of the cases that found a fault")
    options.add_argument("scenarios", nargs="*", type=Path)
    arguments = options.parse_args()
    scenarios = [path.resolve() for path in arguments.scenarios] or sorted((HERE / "Damaged").glob("*.replay"))
    randomness = random.Random(arguments.seed)

    failures = 0
    with tempfile.TemporaryDirectory(prefix="obrin-damaged-") as root:
        root = Path(root)
        cases = []
        for scenario in scenarios:
            prepared = root / "prepared" / scenario.stem
            prepare(arguments.replay, scenario, prepared, root / "prepared")
            cases += [(case, prepared) for case in cases_of(scenario, prepared, bundled_folders(scenario, arguments.replay),
                                                             arguments.all, randomness)]

        with concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
            works = [root / f"case-{number}" for number in range(len(cases))]
            faults = pool.map(lambda job: check(arguments.replay, *job[0], job[1], arguments.taps, arguments.seed),
                              zip(cases, works))
            skips = 0
            for (case, _), work, (fault, skipped) in zip(cases, works, faults):
                skips += skipped
                if fault:
                    failures += 1
                    where = "bundled " if case.bundled else ""
                    print(f"{case.scenario.stem}: {where}{case.file} {case.damage}:\n  " + fault.replace("\n", "\n  "))
                    if arguments.keep:
                        kept = Path(tempfile.mkdtemp(prefix="obrin-damaged-case-"))
                        shutil.copytree(work, kept, dirs_exist_ok=True, symlinks=True)
                        print(f"  kept in {kept}")
                shutil.rmtree(work, ignore_errors=True)
        for scenario in scenarios:
            count = sum(1 for case, _ in cases if case.scenario == scenario)
            print(f"{scenario.name}: {count} damaged folders")
    print(f"{len(cases)} damaged folders, {failures} with a fault; {skips} scripted steps found their place gone")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

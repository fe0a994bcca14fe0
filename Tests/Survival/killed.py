#!/usr/bin/python3
"""Ends the game with SIGKILL at random moments of a replay, then checks what it left behind.

After each kill every property list in the data folders must parse, the user id and coins must be a state that the
replay really passes through (the lines "#> INSTALLATION ID COINS" of the scenario list them), and the game must start
on those folders and enter the title it offers, without a complaint: a half-unpacked title that counted as installed
would ask for pictures that do not exist.

    killed.py --replay build/release/obrin-replay --kills 20 [--seed 1] [SCENARIO.replay...]

In a state line, ID is "none" (no user record, or one without an id yet), "@NAME" (the id that the installation NAME
holds after the same kill) or "*" (any id that none of the other installations' "@NAME" lines names). COINS is a
number or "*".
"""

import argparse
import base64
import binascii
import os
import plistlib
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from scenarios import setup_lines

HERE = Path(__file__).resolve().parent
USER_RECORD = Path("DataLists") / "userRecordData.plist"
# A replay of a prepared folder must not run past this; a game that hangs is a failure too.
CHECK_SECONDS = 120


def states_of(scenario):
    states = {}
    for line in scenario.read_text().splitlines():
        if line.startswith("#>"):
            installation, user, coins = line[2:].split()
            states.setdefault(installation, []).append((user, coins))
    return states


def decode_coins(text):
    try:
        return int(base64.b64decode(text, validate=True).decode() or 0)
    except (binascii.Error, UnicodeDecodeError, ValueError):
        return None


def user_state(folder):
    path = folder / USER_RECORD
    if not path.exists():
        return None, 0
    with path.open("rb") as file:
        record = plistlib.load(file)
    coins = [decode_coins(record.get(key, "")) for key in ("coins_free", "coins_paid")]
    total = None if None in coins else sum(coins)
    return record.get("userID_2") or None, total


def unparsable_lists(folder):
    faults = []
    for path in sorted(folder.rglob("*.plist")):
        try:
            with path.open("rb") as file:
                plistlib.load(file)
        except Exception as error:  # Whatever the reason, the file is damaged.
            faults.append(f"{path.relative_to(folder)} does not parse: {error}")
    return faults


def state_faults(states, folders):
    """Whether each installation's user id and coins are one of the states that its lines allow."""
    found = {name: user_state(folder) for name, folder in folders.items()}
    faults = []
    for name, allowed in states.items():
        user, coins = found.get(name, (None, 0))
        named = {found.get(other[1:], (None,))[0] for other_name, lines in states.items() if other_name != name
                 for other, _ in lines if other.startswith("@")} - {None}

        def allows(line):
            line_user, line_coins = line
            if line_user == "none":
                return user is None
            if user is None:
                return False
            if line_user.startswith("@"):
                if found.get(line_user[1:], (None,))[0] != user:
                    return False
            elif user in named:
                return False
            return line_coins == "*" or str(coins) == line_coins

        if not any(allows(line) for line in allowed):
            faults.append(f"{name} holds user {user} with {coins} coins, a state that never existed")
    return faults


def installations(scratch_root):
    scratches = [path for path in scratch_root.iterdir() if path.name.startswith("obrin-test-")]
    if len(scratches) != 1:
        return {}, None
    scratch = scratches[0]
    # A folder that is still being copied into place is hidden: the game has not seen it yet.
    return {path.name: path for path in scratch.iterdir()
            if path.is_dir() and path.name != "cloud" and not path.name.startswith(".")}, scratch


def check_start(replay, scenario, name, folder, scratch, work):
    """Starts the game on the folder left behind, and enters the title that the collection offers first."""
    lines = [line.replace("{scratch}", str(scratch) + "/") for line in setup_lines(scenario)
             if not line.startswith("folder ")]
    lines += [f"data {folder}", "launch", "restart"]
    script = work / f"check-{name}.replay"
    script.write_text("\n".join(lines) + "\n")
    result = subprocess.run([replay, "--screenshots", str(work), str(script)], capture_output=True, text=True,
                            timeout=CHECK_SECONDS, env=os.environ | {"TMPDIR": str(work)})
    if result.returncode != 0:
        return [f"the game does not start on {name}: {result.stderr.strip()}"]
    return []


def reference_seconds(replay, scenario, work):
    work.mkdir()
    start = time.monotonic()
    result = subprocess.run([replay, "--screenshots", str(work), str(scenario)], capture_output=True, text=True,
                            env=os.environ | {"TMPDIR": str(work)})
    if result.returncode != 0:
        sys.exit(f"{scenario.name} fails without a kill: {result.stderr.strip()}")
    return time.monotonic() - start


def kill_once(replay, scenario, seconds, work):
    """Gives what went wrong; nothing when all is sound."""
    work.mkdir()
    child = subprocess.Popen([replay, "--screenshots", str(work), str(scenario)], stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL, env=os.environ | {"TMPDIR": str(work)})
    time.sleep(seconds)
    child.send_signal(signal.SIGKILL)
    child.wait()
    folders, scratch = installations(work)
    if scratch is None:
        return []  # Killed before the replay made its folder, or once it had begun to take it away.
    faults = []
    for folder in folders.values():
        faults += unparsable_lists(folder)
    if not faults:
        faults += state_faults(states_of(scenario), folders)
    checks = work / "checks"
    checks.mkdir()
    for name, folder in folders.items():
        faults += check_start(replay, scenario, name, folder, scratch, checks)
    return faults


def main():
    options = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    options.add_argument("--replay", required=True, help="the obrin-replay program")
    options.add_argument("--kills", type=int, default=20, help="kills over all scenarios (default: 20)")
    options.add_argument("--seed", type=int, default=1)
    options.add_argument("--keep", action="store_true", help="keep the folders of the kills that found a fault")
    options.add_argument("scenarios", nargs="*", type=Path)
    arguments = options.parse_args()
    scenarios = arguments.scenarios or [path for path in sorted(HERE.glob("*.replay")) if states_of(path)]
    randomness = random.Random(arguments.seed)

    failures = 0
    with tempfile.TemporaryDirectory(prefix="obrin-killed-") as root:
        root = Path(root)
        for number, scenario in enumerate(scenarios):
            length = reference_seconds(arguments.replay, scenario, root / f"{scenario.stem}-reference")
            kills = arguments.kills // len(scenarios) + (number < arguments.kills % len(scenarios))
            for kill in range(kills):
                moment = randomness.uniform(0, length)
                work = root / f"{scenario.stem}-{kill}"
                faults = kill_once(arguments.replay, scenario, moment, work)
                if faults:
                    failures += 1
                    print(f"{scenario.name}, killed after {moment:.3f} s of {length:.3f} s:", *faults, sep="\n  ")
                    if arguments.keep:
                        kept = Path(tempfile.mkdtemp(prefix=f"obrin-killed-{scenario.stem}-"))
                        shutil.copytree(work, kept, dirs_exist_ok=True, symlinks=True)
                        print(f"  kept in {kept}")
                shutil.rmtree(work, ignore_errors=True)
            print(f"{scenario.name}: {kills} kills in a run of {length:.2f} s")
    print(f"{arguments.kills} kills, {failures} with a fault")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

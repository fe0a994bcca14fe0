#!/usr/bin/python3
"""Starts the game on a display that takes the connection and never answers, as a hung X server or a dead forwarded
display does, and asks it to end with SIGTERM and with SIGINT: it must end soon, and say why on the terminal. Both the
first start, which waits in the opening of its window, and a second start on a data folder that another game holds,
which waits to show why it cannot start.

    unanswered.py --game build/release/obrin
"""

import argparse
import ctypes
import os
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

# How long a game may take to reach the display, or to be ready as the first game on a folder, on a loaded machine.
START_SECONDS = 60
# A game asked to end obeys within two seconds; one that still runs after this never will.
ENDING_SECONDS = 30
PR_SET_PDEATHSIG = 1
# Looked up before any fork: the child of a threaded process should do little more than exec.
prctl = ctypes.CDLL(None, use_errno=True).prctl


class UnansweredDisplay:
    """A listener on the abstract socket of an X display of its own, which takes every connection and says nothing."""

    def __init__(self):
        self.listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        for number in range(4000 + os.getpid() % 1000, 6000):
            try:
                self.listener.bind(f"\0/tmp/.X11-unix/X{number}")
                break
            except OSError:
                continue
        else:
            sys.exit("no display number is free")
        self.name = f":{number}"
        self.listener.listen(16)
        self.connections = []
        self.connected = threading.Condition()
        threading.Thread(target=self.take, daemon=True).start()

    def take(self):
        while True:
            try:
                connection, _ = self.listener.accept()
            except OSError:
                return
            with self.connected:
                self.connections.append(connection)
                self.connected.notify_all()

    def wait_for_connection(self, count, game):
        """Whether the game has connected, as the count-th connection, before it ended or the time ran out."""
        limit = time.monotonic() + START_SECONDS
        with self.connected:
            while len(self.connections) < count:
                if game.poll() is not None or time.monotonic() > limit:
                    return False
                self.connected.wait(0.05)
        return True


def die_with_this_test():
    """In the game before it runs: killed when the test ends, however it ends, and with the signals' defaults."""
    prctl(PR_SET_PDEATHSIG, int(signal.SIGKILL), 0, 0, 0)
    for number in (signal.SIGINT, signal.SIGTERM):
        signal.signal(number, signal.SIG_DFL)


class Games:
    def __init__(self, program, scratch):
        self.program = program
        self.scratch = scratch
        self.running = []

    def start(self, name, environment, *arguments):
        output = self.scratch / f"{name}.out"
        plain = {key: value for key, value in os.environ.items()
                 if key not in ("SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY", "XDG_DATA_HOME")}
        game = subprocess.Popen([self.program, *arguments], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                stderr=output.open("w"), preexec_fn=die_with_this_test,
                                env=plain | {"HOME": str(self.scratch), "SDL_AUDIODRIVER": "dummy"} | environment)
        game.output = output
        self.running.append(game)
        return game

    def end_all(self):
        for game in self.running:
            if game.poll() is None:
                game.kill()
            game.wait()


def wait_until_it_says(game, text):
    limit = time.monotonic() + START_SECONDS
    while text not in game.output.read_text():
        if game.poll() is not None or time.monotonic() > limit:
            return False
        time.sleep(0.05)
    return True


def ask_to_end(display, game, connection, number, expected):
    """What is wrong with the game's ending, when it is asked to end while it waits for the display."""
    name = signal.Signals(number).name
    if not display.wait_for_connection(connection, game):
        return [f"it never reached the display: {game.output.read_text().strip()}"]
    # Long enough to be well inside the library's wait for an answer.
    time.sleep(0.5)
    game.send_signal(number)
    try:
        code = game.wait(ENDING_SECONDS)
    except subprocess.TimeoutExpired:
        return [f"it still runs {ENDING_SECONDS} s after {name}"]
    faults = []
    if code <= 0:
        faults.append(f"after {name} it ended with {code}, which is no exit of its own")
    errors = [line for line in game.output.read_text().splitlines() if line.startswith("error: ")]
    if len(errors) != expected:
        faults.append(f"after {name} it said {errors}, where {expected} error lines were due")
    return faults


def main():
    options = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    options.add_argument("--game", required=True, help="the obrin program")
    arguments = options.parse_args()

    display = UnansweredDisplay()
    faults = []
    with tempfile.TemporaryDirectory(prefix="obrin-unanswered-") as scratch:
        scratch = Path(scratch)
        games = Games(arguments.game, scratch)
        try:
            connections = 0
            for number in (signal.SIGTERM, signal.SIGINT):
                name = signal.Signals(number).name
                game = games.start(f"first-{name}", {"DISPLAY": display.name}, "--data-dir",
                                   str(scratch / f"fresh-{name}"))
                connections += 1
                # Only the reason why it ends.
                faults += [f"a first start, {fault}" for fault in ask_to_end(display, game, connections, number, 1)]

            folder = str(scratch / "shared")
            first = games.start("holder", {"SDL_VIDEODRIVER": "offscreen"}, "--verbose", "--data-dir", folder)
            if not wait_until_it_says(first, "main: creating the application"):
                sys.exit(f"the first game on the folder does not start: {first.output.read_text().strip()}")
            for number in (signal.SIGTERM, signal.SIGINT):
                name = signal.Signals(number).name
                game = games.start(f"second-{name}", {"DISPLAY": display.name}, "--data-dir", folder)
                connections += 1
                # Why it could not start, and why it ends.
                found = ask_to_end(display, game, connections, number, 2)
                if "Another Obrin is already playing" not in game.output.read_text():
                    found.append(f"it did not say why it could not start: {game.output.read_text().strip()}")
                faults += [f"a second start on a held folder, {fault}" for fault in found]
            if first.poll() is not None:
                faults.append(f"the first game on the folder ended meanwhile: {first.output.read_text().strip()}")
        finally:
            games.end_all()
            display.listener.close()

    for fault in faults:
        print(fault)
    print(f"{len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

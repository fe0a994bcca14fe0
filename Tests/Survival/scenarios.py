"""What the survival tests read from a scenario replay besides its steps."""


def setup_lines(scenario):
    """The steps before the first launch that the game needs again to read what a run left behind: resources,
    settings, the language and the scratch folders that the settings name."""
    lines = []
    for line in scenario.read_text().splitlines():
        if line.startswith(("resources ", "setting ", "language ", "folder ")):
            lines.append(line)
        elif line.startswith(("launch", "include")):
            break
    return lines

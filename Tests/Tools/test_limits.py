"""Docs/Limits.md against the constants of the code that it names."""

import re
import unittest
from pathlib import Path

ROOT = Path(__file__).parents[2]
PAGE = ROOT / "Docs" / "Limits.md"
# Whatever is defined in these is a bound: each constant has a row of its own.
BOUND_FILES = (
    "Classes/Core/TitleFields.h",
    "Classes/Runtime/ViewBudget.h",
    "Classes/Core/ProgressBudget.h",
    "Classes/Catalogue/BackupShape.h",
    "Engine/Files/ZipReader.cpp",
)
UNITS = {"s": 1, "min": 60, "h": 3600, "day": 86400, "days": 86400, "KiB": 1 << 10, "MiB": 1 << 20, "GiB": 1 << 30}
SIZES = {"Color4B": 4}
NUMBER = r"-?[\d,]+(?:\.\d+)?"


def rows():
    """Each row of the page's table as a map from its heading."""
    table = PAGE.read_text().split("<!-- limits -->\n")[1].split("<!-- /limits -->")[0].splitlines()
    headings = [cell.strip() for cell in table[0].strip("|").split("|")]
    return [dict(zip(headings, (cell.strip() for cell in line.strip("|").split(" | ")))) for line in table[2:]]


def stated(text):
    """The numbers of a Value cell: one, or the two ends of "LOW to HIGH", each with its unit applied."""
    found = []
    for number, unit in re.findall(rf"({NUMBER})\s*([A-Za-z]*)", text):
        found.append(float(number.replace(",", "")) * UNITS.get(unit, 1))
    return found


def references(cell):
    """The (file, constant) pairs of a Code cell: each constant is of the file named last before it."""
    pairs, path = [], None
    for word in re.findall(r"`([^`]+)`", cell):
        if word.endswith((".h", ".cpp")):
            path = word
        else:
            pairs.append((path, word))
    return pairs


def definition(path, name):
    """The initialiser of the constant `name` in the file, as written; None when it defines none."""
    text = (ROOT / path).read_text()
    found = re.search(rf"\bconstexpr\b[^;{{=()]*?\b{name}\s*(?:=\s*([^;]+)|\{{([^}}]*)\}})\s*;", text)
    return None if found is None else (found.group(1) or found.group(2)).strip()


def defined_anywhere(name):
    for folder in ("Classes", "Engine", "Host"):
        for path in sorted((ROOT / folder).rglob("*")):
            if path.suffix in (".h", ".cpp"):
                relative = str(path.relative_to(ROOT))
                if (expression := definition(relative, name)) is not None:
                    return relative, expression
    raise LookupError(f"no constant {name} in the code")


def evaluate(path, expression):
    """The value of a constant's initialiser: a number, or the two ends of a range written {LOW, HIGH}."""
    if "," in expression:
        return [evaluate(path, part) for part in expression.split(",")]
    python = re.sub(r"(?<=\d)'(?=\d)", "", expression)
    python = re.sub(r"static_cast<[^>]*>", "", python)
    python = re.sub(r"sizeof\((\w+)\)", lambda match: str(SIZES[match.group(1)]), python)
    python = re.sub(r"\b[\w:]+\{([^}]*)\}", r"(\1)", python)

    def value_of(match):
        name, end = match.group(1).split("::")[-1], match.group(2)
        known = definition(path, name)
        where, known = (path, known) if known is not None else defined_anywhere(name)
        value = evaluate(where, known)
        return repr(value[{".low": 0, ".high": 1}[end]] if end else value)

    python = re.sub(r"\b([A-Za-z_][\w:]*)(\.low|\.high)?\b", value_of, python)
    return eval(python, {"__builtins__": {}})  # only numbers and operators are left


class LimitsPageTest(unittest.TestCase):
    def test_each_row_holds_the_value_of_its_constants(self):
        for row in rows():
            with self.subTest(row["Limit"]):
                pairs = references(row["Code"])
                self.assertTrue(pairs, f'Docs/Limits.md: the row "{row["Limit"]}" names no constant')
                values = stated(row["Value"])
                for place, (path, name) in enumerate(pairs):
                    expression = definition(path, name)
                    self.assertIsNotNone(
                        expression, f'Docs/Limits.md: update the row "{row["Limit"]}": {path} defines no {name}'
                    )
                    value = evaluate(path, expression)
                    value = value if isinstance(value, list) else [value]
                    # A range of two constants: the first is its low end, the second its high end.
                    expected = [values[place]] if len(pairs) == 2 == len(values) else values
                    self.assertEqual(
                        [float(end) for end in value],
                        expected,
                        f'Docs/Limits.md: update the row "{row["Limit"]}": it says {row["Value"]}, '
                        f"while {name} in {path} is {expression}",
                    )

    def test_every_bound_of_the_bound_files_has_a_row(self):
        named = {pair for row in rows() for pair in references(row["Code"])}
        for path in BOUND_FILES:
            for name in re.findall(r"\bconstexpr\s+[\w:<>]+\s+(\w+)\s*[={]", (ROOT / path).read_text()):
                with self.subTest(f"{path} {name}"):
                    self.assertTrue((path, name) in named, f"Docs/Limits.md: add a row for {name} of {path}")

    def test_the_values_are_read_as_the_code_writes_them(self):
        for expression, value in (
            ("50'000", 50000),
            ("std::int64_t{512} << 20", 512 << 20),
            ("2 * 86'400", 172800),
            ("{-1000, 1000}", [-1000, 1000]),
            ("static_cast<int>(titleFields::entries.high)", 1000),
        ):
            with self.subTest(expression):
                self.assertEqual(evaluate("Classes/Core/TitleFields.h", expression.strip("{}")), value)
        self.assertEqual(stated("0 to 3,600 s"), [0, 3600])
        self.assertEqual(stated("512 MiB"), [512 << 20])
        self.assertEqual(stated("2 days"), [172800])


if __name__ == "__main__":
    unittest.main()

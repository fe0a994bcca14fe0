"""A new player's first day, on the built catalogue and missions: on any date it pays for a title of each mode."""

import datetime
import os
import plistlib
import unittest
from pathlib import Path

RESOURCES = Path(os.environ["OBRIN_RESOURCES"])

# What the game charges: to open a monthly title outside its month, another outside its day, or to play one before its
# release.
MONTHLY_PRICE, OTHER_PRICE, EARLY_PRICE = 20, 10, 15
# A full card of five stamps pays five coins.
CARD, CARD_COINS = 5, 5
MODES = {"tutorial": "normal", "normal": "normal", "hard": "hard", "special": "monthly", "daily": "daily"}
CLEARS = {
    "normal": "StageClearNormal",
    "hard": "StageClearHard",
    "monthly": "StageClearMonthly",
    "daily": "StageClearDaily",
}


def _date(entry, key):
    date = entry.get(key)
    return datetime.date(int(date["year"]), int(date["month"]), int(date["day"])) if date else None


def price_on(stage, today):
    """What the stage's first title costs on the day: 0 when it is free, None when it is not shown."""
    early, release = _date(stage, "pre_release_date"), _date(stage, "release_date")
    if early and today < early:
        return None
    if release and today < release:
        return EARLY_PRICE
    mode = MODES.get(stage.get("type"), "normal")
    if mode == "monthly":
        return 0 if stage.get("limited_month") == today.month else MONTHLY_PRICE
    if mode == "daily":
        # Sunday is 0.
        return 0 if stage.get("limited_dayOfWeek") == today.isoweekday() % 7 else OTHER_PRICE
    return 0


class Player:
    """Claims every goal that it reaches but one, which it leaves unclaimed, and watches no video."""

    def __init__(self, ladders, missed):
        self.ladders, self.missed = ladders, missed
        self.counts = dict.fromkeys([*ladders, *CLEARS.values()], 0) | {"LoginDayCount": 1}
        self.claims = dict.fromkeys(ladders, 0)
        self.stamps = self.spent = 0

    @property
    def coins(self):
        return self.stamps // CARD * CARD_COINS - self.spent

    def clear(self, mode):
        self.counts[CLEARS[mode]] += 1
        self.counts["StageClear"] += 1
        self.claim_all()

    def pay(self, price):
        self.spent += price
        self.counts["UsedCoin"] += price
        self.claim_all()

    def claim_all(self):
        """One stamp a rung, in the order of the ladder; the stamps count on a ladder of their own."""
        claimed = True
        while claimed:
            claimed = False
            for kind, ladder in self.ladders.items():
                reached = sum(rung <= self.counts[kind] for rung in ladder) - (kind == self.missed)
                if self.claims[kind] < reached:
                    self.claims[kind] += 1
                    self.stamps += 1
                    self.counts["TotalStamp"] += 1
                    claimed = True


def first_day(stages, ladders, today, missed):
    """The modes that the player gets to play on the day, having cleared every title that is free."""
    player = Player(ladders, missed)
    rows = [(MODES.get(stage.get("type"), "normal"), stage, price_on(stage, today)) for stage in stages]
    waiting, played = [], set()
    for mode, stage, price in rows:
        if price is None:
            continue
        if price:
            waiting.append((price, mode))
            continue
        played.add(mode)
        for _ in stage["titleInfo"]:
            player.clear(mode)
    # The cheapest first, each cleared as soon as it is bought.
    for price, mode in sorted(waiting):
        if mode not in played and player.coins >= price:
            player.pay(price)
            player.clear(mode)
            played.add(mode)
    return played, player


class FirstDayTest(unittest.TestCase):
    def setUp(self):
        with (RESOURCES / "LocalVersion/version.plist").open("rb") as file:
            self.stages = plistlib.load(file)["StageInfo"]
        with (RESOURCES / "achievement.plist").open("rb") as file:
            self.ladders = {kind: entry["achievePoints"] for kind, entry in plistlib.load(file).items()}

    def test_every_mode_can_be_played_on_the_first_day_of_any_date(self):
        # Every month, and every weekday in it.
        days = [datetime.date(2025, month, day) for month in range(1, 13) for day in range(1, 8)]
        for today in days:
            for missed in self.ladders:
                with self.subTest(today=today.isoformat(), missed=missed):
                    played, player = first_day(self.stages, self.ladders, today, missed)
                    self.assertEqual(played, set(CLEARS), f"{player.coins} coins left, {player.stamps} stamps")

    def test_the_stamp_that_a_claim_of_stamps_collected_earns_never_pays_its_next_rung(self):
        ladder = self.ladders["TotalStamp"]
        for rung, following in zip(ladder, ladder[1:]):
            self.assertGreater(following - rung, 1, f"{rung} then {following}")

    def test_a_player_who_claims_nothing_is_left_with_what_is_free(self):
        played, _ = first_day(self.stages, {kind: [] for kind in self.ladders}, datetime.date(2025, 1, 15), None)
        self.assertEqual(played, {"normal", "hard"})


if __name__ == "__main__":
    unittest.main()

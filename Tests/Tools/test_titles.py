"""Building titles, on a small one with the game's own props."""

import contextlib
import dataclasses
import io
import plistlib
import tempfile
import unittest
import zipfile
from pathlib import Path

import numpy
from PIL import Image

from resources.sources import SourceError
from resources.titles import checks, sheets, views
from resources.titles.catalogue import Workshop, titles
from resources.titles.geometry import BACK
from resources.titles.title import Title

ROOT = Path(__file__).parents[2]
NAME = "{en: a, ja: a, ch: a, tw: a, ko: a, id: a, vi: a}"
TITLE = """
version: 7
icon: {zoom: {back: 1, at: tile}}
backs:
  1:
    draw: [room 500 1500, slab 100 900 w=200 h=300, tile 200 1800 size=100 scale=2]
    layers:
      key: {draw: key @tile 10 0 scale=.2, until: 1}
    touches:
      - {area: 100 900 200 300, warpID: 2}
  2:
    zoom: {back: 1, at: tile, by: 2, to: 500 900}
    draw: [slab 380 1080 w=340 h=240]
    pictures: {lamp_0: indicator, lamp_1: indicator lit=1}
    switchSprites:
      places: [400 1100 100 200, 600 1100 100 200]
      each: {name: sup_2_lamp, count: 2}
      answer: {answer: "01", enFlagID: 2}
    touches:
      - {area: key, disableFlagID: 1, enFlagID: 1, getItemID: 1, playSE: pop.mp3}
items:
  1: key fit=700
flags:
  1: {place: door, hints: [{id: 2, at: key, key: as_is, text: use key door, isAnswer: true}]}
  2: {hints: [{id: 1, onItem: true, text: take hammer, isAnswer: true}]}
"""


class TitlesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.workshop = Workshop(ROOT / "Content")

    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def read(self, text):
        path = self.folder / "attic_0.yaml"
        path.write_text(text)
        return Title(path, self.workshop.library, self.workshop.phrasebook, self.workshop)

    def test_places_become_fractions_from_the_lower_left(self):
        title = self.read(TITLE)
        area = title.backs[1]["touches"][0]
        self.assertEqual([area[key] for key in ("x", "y", "width", "height")], [0.1, 0.5, 0.2, 0.125])
        # The key lies 10 units from the middle of a tile of scale 2, seen at twice the size.
        hint = title.flags[1]["hintArray"][0]
        self.assertEqual((hint["x"], hint["y"]), (0.54, 0.625))

    def test_a_close_up_has_the_layers_of_its_back_and_leads_back_to_it(self):
        back = self.read(TITLE).backs[2]
        self.assertEqual(back["supplements_custom"], [{"name": "sup_2_key.png", "removeFlagID": 1}])
        self.assertEqual(back["arrow_center"], {"warpID": 1})

    def test_a_close_up_keeps_a_layer_of_which_it_shows_any_thing_also_one_of_a_row_under_one_name(self):
        # Of two pegs under one name, the close-up shows the first, at 700 900, and not the last, which took its mark.
        row = "      row: {draw: [slab 300 1800 w=40 h=40 as=peg, slab 900 1800 w=40 h=40 as=peg], from: 2}\n"
        far = row.replace("slab 300 1800", "slab 800 1800")
        layers = {
            text: [layer["name"] for layer in self.read(TITLE.replace("until: 1}\n", "until: 1}\n" + text)).backs[2][
                "supplements_custom"]]
            for text in (row, far)
        }
        self.assertEqual(layers, {row: ["sup_2_key.png", "sup_2_row.png"], far: ["sup_2_key.png"]})

    def test_each_place_gets_a_gadget_and_an_area_that_ends_with_its_puzzle(self):
        back = self.read(TITLE).backs[2]
        self.assertEqual([sprite["pos_x"] for sprite in back["switchSprites"]["sprites"]], [0.45, 0.65])
        areas = [(area["customActionKey"], area["x"], area["disableFlagID"]) for area in back["touches"][1:]]
        self.assertEqual(areas, [("switch_0", 0.4, 2), ("switch_1", 0.6, 2)])

    def test_a_replay_taps_the_middle_of_the_thing_that_an_area_covers(self):
        # The area reaches up over the wall; the tile that it stands for is below, and half under the bar.
        title = self.read(TITLE.replace("100 900 200 300", "150 1500 100 250"))
        first = next(sheets.tap_list(title))
        self.assertEqual(first.split("  #")[0], "back 1: tap view 0.200 0.281")

    def test_stock_texts_are_filled_in_and_korean_particles_chosen(self):
        translate = self.workshop.phrasebook.translate
        self.assertEqual(translate("clue picture chest")["en"], "The picture holds the clue for the chest.")
        self.assertEqual(translate("use key door")["ja"], "ドアに鍵を使おう。")
        self.assertEqual(translate("drag key door")["ko"], "열쇠를 문으로 끌어 놓으세요.")
        self.assertEqual(translate("drag cloth panel")["ko"], "천을 패널로 끌어 놓으세요.")

    def test_bad_content_is_refused_with_its_file_and_key(self):
        for good, bad, complaint in (
            ("warpID: 2", "warpID: 9", 'backs/1/touches/0/warpID: there is no back "9"'),
            ("getItemID: 1", "getItemIDs: [1, 4]", 'backs/2/touches/0/getItemIDs/1: there is no item "4"'),
            ("until: 1", "until: 3", 'backs/1/supplements_custom/0/removeFlagID: there is no flag "3"'),
            ("enFlagID: 2", "enFlagID: 5", 'backs/2/switchSprites/answer/enFlagID: there is no flag "5"'),
            ("count: 2", "count: 3", 'backs/2/switchSprites: there is no picture "sup_2_lamp_2.png"'),
            ("    layers:", "    fileName: x.png\n    layers:", 'backs/1/fileName: there is no picture "x.png"'),
            ("    layers:", "    supplements: {8: []}\n    layers:", "backs/1/supplements: there is no flag"),
            ("pop.mp3", "plop_9.mp3", 'backs/2/touches/0/playSE: there is no sound "plop_9.mp3"'),
            ("id: 1, onItem", "id: 2, onItem", 'flags/2: there is no item "2"'),
            ("hammer, isAnswer: true", "hammer", "flags/2: none of its hints is an answer"),
            ("use key door", "use key", "flags/1: .* does not fill the blanks"),
            ('"01"', "01", "backs/2/switchSprites/answer/answer: an answer is a text"),
            ("warpID: 2", "warpId: 2", "backs/1/touches/0/warpId: a touch area has no such key"),
            ("area: key", "area: kee", r'backs/2: there is no mark "kee" \(but key\)'),
            ("100 900 200 300", "100 100 200 300", "backs/1: no tap reaches"),
            ("size=100", "side=100", 'backs/1: there is no option of tile called "side"'),
            ("key fit", "quay fit", 'items/1: there is no prop "quay"'),
            ("enFlagID: 2}", "enFlagID: 2, delay: 3601}", "backs/2/switchSprites/answer/delay: 3601 lies outside 0 to"),
        ):
            with self.subTest(bad), self.assertRaisesRegex(SourceError, f"attic_0.yaml: {complaint}"):
                self.read(TITLE.replace(good, bad))

    def test_the_ranges_are_those_of_the_page_of_the_format(self):
        page = (ROOT / "Docs" / "TitleFormat.md").read_text()
        table = page.split("<!-- ranges -->\n")[1].split("<!-- /ranges -->")[0].splitlines()[2:]
        documented = []
        for row in table:
            holds, low_to_high, keys = (cell.strip() for cell in row.strip("|").split(" | "))
            low, high = low_to_high.split(" to ")
            documented.append((holds, float(low), float(high), keys.replace("`", "").split()))
        enforced = [(holds, float(low), float(high), keys.split()) for holds, low, high, keys in checks.RANGES]
        self.assertEqual(enforced, documented)

    def test_a_value_at_the_end_of_its_range_is_kept_and_one_beyond_refused(self):
        for value, refused in ((3600, False), (60, False), (3600.5, True), (-1, True)):
            with self.subTest(value):
                text = TITLE.replace("enFlagID: 2}", f"enFlagID: 2, delay: {value}}}")
                if refused:
                    with self.assertRaisesRegex(SourceError, "delay: .* lies outside 0 to 3600"):
                        self.read(text)
                else:
                    self.assertEqual(self.read(text).backs[2]["switchSprites"]["answer"]["delay"], value)

    def test_a_view_that_shows_one_thing_and_acts_on_another_is_refused_with_its_line(self):
        own_arrow = "    arrow_left: 1\n    layers:"
        dropped = "    layers: {key: null}\n    pictures: {lamp"
        for good, bad, complaint in (
            ("    layers:", own_arrow, "7: backs/1/arrow_left: the arrow leads to the view that it is on"),
            ("warpID: 2", "warpID: 1", "10: backs/1/touches/0: it leads to the view that it is on"),
            ("100 900 200 300", "600 900 200 300", "10: backs/1/touches/0: nothing drawn lies under it"),
            ("disableFlagID: 1, ", "", "20: backs/2/touches/0: key is drawn only on layers that are not shown"),
            ("area: key", "area: 640 860 60 60", '20: backs/2/touches/0: its flag takes away the layer "key", which'),
            ("area: key", "area: 620 1000 60 60", r"20: backs/2/touches/0: it gives an item, but .*\(key\) is drawn"),
            ("    pictures: {lamp", dropped, "8: backs/1/layers/key: close-up 2 solves it, but it ignores flag 2"),
            ("at: key", "at: 950 2300", "24: flags/1/hints/0: its finger points at nothing drawn"),
            # A hint shows the middle of a back, and the hand reaches up and to the left of the tip.
            ("at: key", "at: 500 700", "24: flags/1/hints/0: its finger's hand reaches out of the part of the picture"),
            ("at: key", "vec: [{at: 500 1200}, {at: 500 700}]", "24: flags/1/hints/0: its finger's hand reaches out"),
            # The close-up's switches answer a later step: this answer's picture would give them away.
            ("key: as_is, ", "", "24: flags/1/hints/0: its picture plays or gives away the answer of switchSprites"),
        ):
            with self.subTest(bad), self.assertRaisesRegex(SourceError, f"attic_0.yaml:{complaint}"):
                self.read(TITLE.replace(good, bad))
        # A hand turned to come from below stays in the picture.
        self.read(TITLE.replace("at: key", "at: 500 700, direction: 2"))
        # A gadget that stands on a layer of the room changes what that layer shows.
        lamp = TITLE.replace("until: 1}\n", "until: 1}\n      lamp: {draw: indicator 300 1900 as=lamp}\n")
        with self.assertRaisesRegex(SourceError, "attic_0.yaml:9: backs/1/layers/lamp: close-up 2 solves it"):
            self.read(lamp.replace("400 1100 100 200, 600 1100 100 200", "lamp, 600 1100 100 200"))
        # A keypad's key that draws its view anew starts the entry over.
        keypad = TITLE.replace("switchSprites:", "useInput:")
        shaken = "\n      shakeSupName: sup_2_lamp_0.png"
        keypad = keypad.replace("sup_2_lamp, count: 2}", "sup_2_lamp_1.png}\n      addType: 3" + shaken)
        keypad = keypad.replace("      - {area: key,", "      - {area: slab, warpID: 2}\n      - {area: key,")
        self.assertIn(2, [area.get("warpID") for area in self.read(keypad).backs[2]["touches"]])
        with self.assertRaisesRegex(SourceError, "backs/2/touches/0: it leads to the view that it is on"):
            self.read(TITLE.replace("      - {area: key,", "      - {area: slab, warpID: 2}\n      - {area: key,"))
        # What fills the whole screen, seen close up, may be touched where the area names it.
        close_up = "  3:\n    zoom: {back: 1, at: slab, by: 8}\n    touches: [{area: slab, warpID: 1}]\nitems:"
        self.assertIn(3, self.read(TITLE.replace("items:", close_up)).backs)

    def test_a_gadget_keeps_clear_of_the_buttons_that_stay_over_the_view(self):
        switches = "400 1100 100 200, 600 1100 100 200"
        # A board under either bar for the gadgets to stand on.
        walled = TITLE.replace("draw: [slab 380", "draw: [slab 0 300 w=1000 h=400, slab 0 1600 w=1000 h=500, slab 380")
        covered = (("460 1800 80 160", "500 1990"), ("880 1800 80 140", "924 1990"), ("60 470 80 80", "90 410"))
        for place, button in covered:
            with self.subTest(place), self.assertRaisesRegex(
                SourceError, rf"attic_0.yaml:\d+: backs/2/switchSprites/places/1: the fixed button at {button} covers"
            ):
                self.read(walled.replace(switches, f"400 1100 100 200, {place}"))
        # Half under the bottom bar, but between its buttons, a tap reaches only the gadget.
        self.read(walled.replace(switches, "400 1100 100 200, 250 1800 80 160"))

    def test_a_gadget_shows_as_it_is_in_every_view_that_draws_where_it_stands(self):
        # The first switch stands on the tile, at a place that the room shows too.
        on_tile = TITLE.replace("400 1100 100 200, 600 1100 100 200", "450 900 100 100, 600 1100 100 200")

        def lit(*layers):
            lines = "".join(f"      {name}: {{draw: indicator {where}, {flags}}}\n" for name, where, flags in layers)
            return on_tile.replace("until: 1}\n", "until: 1}\n" + lines)

        unlit, shown_lit = ("unlit", "175 1800 scale=.6", "until: 2"), ("lit", "175 1800 scale=.6 lit=1", "from: 2")
        closer = "  3:\n    zoom: {back: 2, at: 400 1100, by: 1.5}\nitems:"
        for title, complaint in (
            # The room behind the close-up, which the clear screen shows too.
            (on_tile, "back 1, which the clear screen shows, draws where gadget 0 stands, but shows nothing there"),
            # Until it is solved, the room shows what the close-up first shows.
            (lit(shown_lit), "back 1, .* draws where gadget 0 .* nothing there until flag 2"),
            # A layer from the flag that draws elsewhere, or a thing much larger than the place around it.
            (lit(unlit, ("lit", "800 1400 scale=.6 lit=1", "from: 2")), "back 1, .* nothing there once flag 2 is set"),
            (lit(unlit, ("lit", "175 1800 scale=4 lit=1", "from: 2")), "back 1, .* nothing there once flag 2 is set"),
            # The close-up itself, when the gadgets go once solved.
            (TITLE.replace("      answer: {", "      removeFlagID: 2\n      answer: {"), "back 2 draws where gadget"),
            # A view closer still.
            (TITLE.replace("items:", closer), "back 3 draws where gadget 0 stands, but shows nothing there once flag"),
        ):
            with self.subTest(complaint):
                with self.assertRaisesRegex(SourceError, rf"attic_0.yaml:\d+: backs/2/switchSprites: {complaint}"):
                    self.read(title)
        self.read(lit(unlit, shown_lit))
        # A switch that starts, and is solved, at its empty state shows nothing, in the close-up as in the room.
        self.read(on_tile.replace("count: 2}", "count: 2, defaultEmpty: true}"))

    def test_a_gadget_in_motion_an_input_and_the_way_out_show_in_every_view_that_draws_them(self):
        windows = "name: sup_{0}, places: [slab], each: {{indexs: [0, 1]}}"

        def windows_of(back):
            pictures = "    pictures: {'0_0': ball r=30, '0_1': ball r=40}\n"
            return pictures + f"    changingSprites: {{{windows.format(back)}}}\n"

        # Windows that turn in a close-up of the slab, which the room draws too.
        turning = TITLE.replace("items:", "  3:\n    zoom: {back: 1, at: slab, by: 2}\n" + windows_of(3) + "items:")
        keypad = "[room 500 1500, keypad 500 1200]"
        keys = "  3:\n    draw: KEYS\n    pictures: {lit: tile, typed: text}\n    useInput: "
        keys += "{places: keypad.slot*, each: {name: sup_3_lit.png, setName: lit}, shakeSupName: sup_3_typed.png, "
        keys += "answer: {answer: '01'}}\nitems:"
        typed = keys.replace("setName: lit}", "setName: lit, flashName: sup_3_typed.png}")
        # The way out, opened by the room's script when it is tapped, is drawn in the room that the clear screen shows.
        room_drawing = "    draw: [room 500 1500, slab 100 900 w=200 h=300, tile 200 1800 size=100 scale=2]"
        door = room_drawing.replace("]", ", door 700 1540]")
        exit = "  3:\n    zoom: {back: 1, at: door, by: 1.5}\n    pictures: {open: door @door open=1}\n"
        exit += "    touches: [{area: door, customActionKey: clear}]\nitems:"
        shut = TITLE.replace(room_drawing, door)
        shut = shut.replace("items:", exit)
        opened = shut.replace("until: 1}\n", "until: 1}\n      door_open: {draw: door @door open=1, from: 2}\n")
        for title, complaint in (
            (turning, "24: backs/3/changingSprites: back 1 draws where window 0 turns, but turns nothing there"),
            (TITLE.replace("items:", keys.replace("KEYS", keypad)), "24: backs/3/useInput: its keys show nothing"),
            (
                TITLE.replace("items:", typed.replace("KEYS", keypad).replace("shakeSupName: sup_3_typed.png, ", "")),
                "24: backs/3/useInput: a wrong code shows no sign",
            ),
            (shut, "24: backs/3/touches/0: the clear screen shows back 1, which draws this way out shut"),
        ):
            with self.subTest(complaint), self.assertRaisesRegex(SourceError, f"attic_0.yaml:{complaint}"):
                self.read(title)
        # The room turns windows of its own there, placed or drawn there; not drawn elsewhere.
        room = "    touches:\n      - {area: 100"
        self.read(turning.replace(room, windows_of(1) + room, 1))
        drawn = "    pictures: {'0_0': ball @slab r=30, '0_1': ball @slab r=40}\n"
        drawn += "    changingSprites: {name: sup_1, sprites: [{indexs: [0, 1]}]}\n"
        self.read(turning.replace(room, drawn + room, 1))
        with self.assertRaisesRegex(SourceError, "back 1 draws where window 0 turns"):
            self.read(turning.replace(room, drawn.replace("@slab", "800 2000") + room, 1))
        # The keys show what they typed, or stay as they were pressed.
        self.read(TITLE.replace("items:", typed.replace("KEYS", keypad)))
        self.read(TITLE.replace("items:", keys.replace("KEYS", keypad).replace("{places:", "{addType: 3, places:")))
        # The door stands open in the room once a step opened it; and a title whose clear leads on shows no room.
        self.read(opened)
        path = self.folder / "attic_0.yaml"
        path.write_text(shut)
        Title(path, self.workshop.library, self.workshop.phrasebook, self.workshop, ends_row=False)

    def test_a_way_out_that_opens_as_a_step_of_its_own_shows_that_the_next_tap_goes_through(self):
        room_drawing = "tile 200 1800 size=100 scale=2]"
        opened = TITLE.replace(room_drawing, room_drawing.replace("]", ", door 700 1540]"))
        opened = opened.replace("until: 1}\n", "until: 1}\n      door_open: {draw: door @door open=1, from: 3}\n")
        exit = "  3:\n    zoom: {back: 1, at: door, by: 2}\n    touches:\n      - {area: door, disableFlagID: 3, enFlagID: 3}\n"
        exit += "      - {area: door, needFlagID: 3, customActionKey: clear}\nitems:"
        opened = opened.replace("items:", exit) + "  3: {hints: [{id: 3, at: door, text: leave door, isAnswer: true}]}\n"
        room = "    touches:\n      - {area: 100"

        def signed(flag):
            return opened.replace(room, f"    way_out: {{at: door, from: {flag}}}\n" + room, 1)

        # No sign, or one that shows before the door is open.
        for title in (opened, signed(1)):
            complaint = r"attic_0.yaml:\d+: backs/3/touches/1: the way out opens here at flag 3, but nothing shows"
            with self.subTest(title[-400:]), self.assertRaisesRegex(SourceError, complaint):
                self.read(title)
        backs = self.read(signed(3)).backs
        sign, close_up = backs[1]["particles"][0], backs[3]["particles"][0]
        # Rising arrows in the doorway of the room, and twice as large and as fast in the door's close-up, both from
        # the flag that opens it; the close-up of the tile does not draw the door and shows none.
        shown = (sign["name"], sign["x"], sign["needFlagID"], close_up["needFlagID"])
        self.assertEqual(shown, ("way_out.plist", 0.7, 3, 3))
        self.assertAlmostEqual(close_up["startSize"], 2 * sign["startSize"], places=3)
        self.assertAlmostEqual(close_up["speed"], 2 * sign["speed"], places=3)
        self.assertEqual(close_up["x"], 0.5)
        self.assertGreater(sign["y"], 1 - 1540 / 2400)
        self.assertNotIn("particles", backs[2])

    def test_a_gadget_on_a_drawer_opens_that_drawer(self):
        room_drawing = "tile 200 1800 size=100 scale=2]"
        lock_dial = ", drawers 600 1700 w=300, dial @drawers.drawerD scale=.5 as=lock_dial]"
        chest = TITLE.replace(room_drawing, room_drawing[:-1] + lock_dial)
        opened = "      opened: {draw: drawers @drawers w=300 open=O pull=0, from: 3}\n"
        opened += "      set: {draw: dial @lock_dial turn=90, from: 3}\n"
        chest = chest.replace("until: 1}\n", "until: 1}\n" + opened)
        lock = "  3:\n    zoom: {back: 1, at: drawers, by: 2}\n    pictures: {dial: dial}\n    rotateSprites: {places: [lock_dial], "
        lock += "each: {name: sup_3_dial.png, duration: 0.4}, answer: {answer: '01', enFlagID: 3}}\nitems:"
        chest = chest.replace("items:", lock) + "  3: {hints: [{id: 3, at: lock_dial, text: take key, isAnswer: true}]}\n"

        def drawers(dial, opened):
            return chest.replace("drawerD", f"drawer{dial}").replace("open=O", f"open={opened}")

        # The dial on the top drawer opens the bottom one; on the bottom one, it is in register.
        complaint = "backs/3/rotateSprites: gadget 0 stands on drawers.drawer1, but flag 3 opens drawers.drawer3"
        with self.assertRaisesRegex(SourceError, complaint):
            self.read(drawers(1, 3))
        self.read(drawers(3, 3))
        # A padlock that only rattles on the top drawer, beside the dial that opens the bottom one, is no gadget of the
        # answer: nothing of it is set, nor has to show in the room.
        rattling = drawers(3, 3).replace("places: [lock_dial]", "places: [lock_dial, drawers.drawer1]")
        rattling = rattling.replace("    pictures: {dial: dial}", "    pictures: {dial: dial, lock: padlock}")
        rattling = rattling.replace("0.4}, answer: {", "0.4}, sprites: [{}, {name: sup_3_lock.png, rattle: 20}], answer: {")
        self.read(rattling.replace("'01'", "'0100'"))

    def test_a_locked_thing_answers_a_tap_with_a_lock_that_rattles_for_a_moment(self):
        door = TITLE.replace("tile 200 1800 size=100 scale=2]", "tile 200 1800 size=100 scale=2, door 700 1540]")

        def with_door(touch, rattle=""):
            back = f"  3:\n    zoom: {{back: 1, at: door, by: 1.5}}\n    pictures: {{lock: padlock 500 1274}}\n{rattle}"
            return door.replace("items:", back + f"    touches:\n      - {touch}\nitems:")

        def rattles(sprite):
            return f"    rotateSprites: {{places: [door.knob], sprites: [{sprite}], playSE: doc.mp3}}\n"

        locked = "{area: door, needFlagID: 2, disableSE: doc.mp3, customActionKey: clear}"
        sounding = "{area: door, playSE: doc.mp3}"
        quiet = "a tap here only sounds, and a player with the sound off sees nothing"
        for title, complaint in (
            (with_door(locked), f"backs/3/touches/0: {quiet}"),
            (with_door(sounding), f"backs/3/touches/0: {quiet}"),
            # A lock that turns there and back holds every tap until it is back.
            (with_door(locked, rattles("{name: sup_3_lock.png, angle: 9, maxAngle: 9, duration: 0.2, "
                                       "autoReverse: {delay: 0.1}}")),
             "backs/3/rotateSprites/sprites/0: it holds every touch for 0.5 s as it turns: taps 0.5 s apart"),
        ):
            with self.subTest(complaint), self.assertRaisesRegex(SourceError, f"attic_0.yaml:\\d+: {complaint}"):
                self.read(title)
        # With a lock that rattles where it is tapped, it shows what the sound says: it turns, holds there and turns
        # back, within the time between two taps at a player's pace.
        title = self.read(with_door(locked, rattles("{name: sup_3_lock.png, rattle: 20}")))
        lock = title.backs[3]["rotateSprites"]["sprites"][0]
        self.assertEqual((lock["angle"], lock["maxAngle"]), (20, 20))
        self.assertLess(2 * lock["duration"] + lock["autoReverse"]["delay"], 0.5)
        self.assertEqual(title.backs[3]["touches"][1]["customActionKey"], "rotate_0")

    def test_a_tap_at_a_players_pace_counts_and_a_wrong_one_can_be_undone_where_it_was_made(self):
        def with_back(lines):
            return TITLE.replace("items:", "  3:\n" + "".join(f"    {line}\n" for line in lines) + "items:")

        # Windows that a tap stops, with a lever beside them.
        windows = [
            "draw: [room 500 1500, slab 400 1000 w=200 h=200, lever 800 1100]",
            "pictures: {'0_0': ball r=30, '0_1': ball r=40}",
            "changingSprites: {name: sup_3, places: [slab], each: {indexs: [0, 1]},"
            " answer: {answer: '1', enFlagID: 2}}",
        ]
        lever = "touches: [{area: lever, needReload: true}]"
        keys = "{places: keypad.slot*, each: {name: sup_3_lit.png, setName: lit, flashName: sup_3_typed.png}, "
        keys += "shakeSupName: sup_3_typed.png, "
        dial = "{places: [left, right], supplement: {name: sup_3_dial.png, at: dial, angles: [-40, 40]}, "

        def keypad(times):
            drawn = ["draw: [room 500 1500, keypad 500 1200]", "pictures: {lit: tile, typed: text}"]
            return with_back(drawn + [f"useInput: {keys}answer: {{answer: '01'}}{times}}}"])

        def turning(duration):
            drawn = ["draw: [room 500 1500, arrow 250 1200 turn=-90 as=left, arrow 750 1200 turn=90 as=right]"]
            drawn.append("pictures: {dial: dial scale=2.5}")
            return with_back(drawn + [f"useInputRotate: {dial}answer: {{answer: '01'}}, duration: {duration}}}"])

        def bouncing(deflection):
            return [*windows[:2], windows[2].replace("answer:", f"{deflection}, answer:")]

        held = "24: backs/3/{}: each key holds every touch for 0.5 s: taps 0.5 s apart must all count"
        for title, complaint in (
            # Only the windows' own areas, or one that waits for them to be solved.
            (with_back(windows), "24: backs/3/changingSprites: a wrong stop holds its windows"),
            (with_back(windows + [lever.replace("lever, ", "lever, needFlagID: 2, ")]), "a wrong stop holds"),
            # A flash fades in, holds and fades out; it holds a tenth of a second at least.
            (keypad(", duration: 0.3, duration_animate: 0.1"), held.format("useInput")),
            (keypad(", duration_animate: 0.2"), held.format("useInput")),
            # A key that stays only fades.
            (keypad(", addType: 3, duration: 2, duration_animate: 0.5"), held.format("useInput")),
            # A part turns there and back, and shows nothing of what it took.
            (turning(0.25), held.format("useInputRotate")),
            (turning(0.2), "24: backs/3/useInputRotate: its part swings back at every key"),
            # A window that bounces as it stops settles twice as long.
            (with_back(bouncing("deflection: 1") + [lever]), "24: backs/3/changingSprites: each stop holds every touch"
             " for 0.6 s: taps 0.5 s apart must all count"),
            (with_back(bouncing("deflection: '0.5'") + [lever]), "each stop holds every touch for 0.6 s"),
        ):
            with self.subTest(complaint), self.assertRaisesRegex(SourceError, f"attic_0.yaml:.*{complaint}"):
                self.read(title)
        self.read(with_back(windows + [lever]))
        # No bounce: the game reads the group's own, whatever a window says.
        for reels in (bouncing("deflection: 0"), [*windows[:2], windows[2].replace("[0, 1]}", "[0, 1], deflection: 1}")]):
            self.read(with_back(reels + [lever]))
        quick = (", duration: 0.25, duration_animate: 0.1", ", duration_animate: 0.1", ", addType: 3, duration: 2")
        for times in quick:
            self.read(keypad(times))

    def test_a_drag_piece_a_tap_that_takes_and_a_hint_show_the_player_what_they_do(self):
        piece = "  3:\n    draw: [room 500 1500, slab 150 1100 w=200 h=200 as=start, socket 750 1200 r=80]\n"
        piece += "    pictures: {medal: medal}\n"
        piece += "    dragSprites: {places: [start], each: {name: sup_3_medal.png, end: socket}}\nitems:"
        # A second key on the layer of the one that is taken, as far from it as another thing would be.
        two_keys = "[key @tile 10 0 scale=.2, key @tile 60 0 scale=.2 as=spare]"
        looked_at = "2: {hints: [{id: 2, text: look door}, {id: 1, onItem"
        for title, complaint in (
            # A tap on the piece neither lifts it nor sounds.
            (TITLE.replace("items:", piece), "backs/3/dragSprites: drag piece 0 gives nothing when touched"),
            (TITLE.replace("key @tile 10 0 scale=.2", two_keys), 'backs/2/touches/0: its flag takes away the layer'),
            # Before the switches are solved, a hint that looks at them shows the player's own entry.
            (TITLE.replace("2: {hints: [{id: 1, onItem", looked_at), "flags/2/hints/0: its picture shows switch"),
        ):
            with self.subTest(complaint), self.assertRaisesRegex(SourceError, rf"attic_0.yaml:\d+: {complaint}"):
                self.read(title)
        for lifted in ("end: socket, selected_distance: {x: 0, y: .02}}", "end: socket}, touch: {playSE: pop.mp3}"):
            self.read(TITLE.replace("items:", piece.replace("end: socket}", lifted)))
        for fixed in ("setTemporaryFlags: [{key: switch_sup_2_lamp_0, value: 0}, {key: switch_sup_2_lamp_1, value: 0}]",
                      "shelfIndex: 0"):
            self.read(TITLE.replace("2: {hints: [{id: 1, onItem", looked_at.replace("door}", f"door, {fixed}}}")))

    def test_a_card_shows_no_thing_that_a_hint_says_holds_a_clue(self):
        # The tile holds the door's clue, and the card is a close view of it.
        lamps = "setTemporaryFlags: [{key: switch_sup_2_lamp_0, value: 0}, {key: switch_sup_2_lamp_1, value: 0}]"
        hint = f"{{id: 2, at: tile, text: clue picture door, {lamps}}}"
        clue = TITLE.replace("hints: [{id: 2, at: key,", f"hints: [{hint}, {{id: 2, at: key,")
        with self.assertRaisesRegex(SourceError, "attic_0.yaml:3: icon: it shows tile, which holds the clue of flag 1"):
            self.read(clue)
        # A card of another thing, or one that leaves the tile out of its square, keeps the clue for the room.
        self.read(clue.replace("icon: {zoom: {back: 1, at: tile}}", "icon: {zoom: {back: 1, at: slab}}"))
        self.read(clue.replace("icon: {zoom: {back: 1, at: tile}}", "icon: {draw: [wall 500 1000, key fit=700]}"))

    def test_a_title_goes_into_the_bucket_unless_it_is_bundled(self):
        for shared in ("Pictures", "Props", "Sounds"):
            (self.folder / shared).symlink_to(ROOT / "Content" / shared)
        for stage, keys in (("attic", "order: 2, type: hard"), ("barn", "order: 1, type: daily, bundled: true")):
            (self.folder / "Titles" / stage).mkdir(parents=True)
            (self.folder / f"Titles/{stage}/stage.yaml").write_text(f"{{{keys}, localized_name: {NAME}}}")
            (self.folder / f"Titles/{stage}/{stage}_0.yaml").write_text(TITLE)
        (self.folder / "Titles/texts.yaml").symlink_to(ROOT / "Content/Titles/texts.yaml")
        (self.folder / "Titles/catalogue.yaml").write_text("VersionCode: 3")

        files = titles(self.folder)

        stages = plistlib.loads(files["LocalVersion/version.plist"])["StageInfo"]
        listed = [(stage["file_name"], stage["titleInfo"][0]["existLocalResource"]) for stage in stages]
        self.assertEqual(listed, [("barn", True), ("attic", False)])
        self.assertIn("Titles/Barn_0/barn_0_resource/touch.plist", files)
        self.assertIn("Bucket/Version/version_3.zip", files)
        self.assertIn("attic_0_icon.png", plistlib.loads(files["obrin_icons_hard0.plist"])["frames"])
        archive = zipfile.ZipFile(io.BytesIO(files["Bucket/Titles/Attic_0/attic_0_resource_7.zip"]))
        opaque, others = (plistlib.loads(archive.read(f"attic_0_resource_7/atlas_{kind}0.plist")) for kind in "jp")
        # Backs and the square item cards have no transparent pixel, so they go into the JPEG page.
        self.assertEqual(sorted(opaque["frames"]), ["back_1.png", "back_2.png", "item_1.png"])
        self.assertLess(others["frames"]["sup_1_key.png"]["width"], 100)

    def test_a_sheet_shows_a_gadget_as_it_is_set_on_entering_the_title(self):
        def sheet(layer):
            title = self.read(TITLE.replace("      key: {draw:", f"      {layer}\n      key: {{draw:"))
            return sheets.title_sheet(title, set()).tobytes()

        plain = sheet("")
        on_entry = sheet("lit: {draw: slab 100 900 w=200 h=300 color=red, needTemporaryFlag: {key: lamp_0, value: 0}}")
        later = sheet("lit: {draw: slab 100 900 w=200 h=300 color=red, needTemporaryFlag: {key: lamp_0, value: 1}}")
        # The first is drawn, as a new play shows it; the other waits for a tap.
        self.assertEqual([on_entry == plain, later == plain], [False, True])

    def test_soft_light_that_ends_a_layer_is_stored_small_and_laid_over_it_as_large_as_the_view(self):
        layers = "      lit: {draw: [slab 100 900 w=200 h=300, glow 200 1050 r=300 opacity=.5], from: 2}\n"
        layers += "      flame: [glow 700 1500 r=200, slab 650 1450 w=100 h=100]\n"
        title = self.read(TITLE.replace("      key: {draw:", layers + "      key: {draw:"))

        listed = [(layer["name"], layer.get("needFlagID")) for layer in title.backs[1]["supplements_custom"]]
        # Soft light under something sharp stays in its layer's picture.
        self.assertEqual(listed, [("sup_1_lit.png", 2), ("sup_1_lit_light.png", 2), ("sup_1_flame.png", None),
                                  ("sup_1_key.png", None)])
        self.assertNotIn("sup_1_flame_light.png", title.pictures)
        sharp, light = (Image.open(io.BytesIO(title.draw(name))) for name in ("sup_1_lit.png", "sup_1_lit_light.png"))
        self.assertEqual((light.width * views.LIGHT_SHRINK, light.height * views.LIGHT_SHRINK), sharp.size)

        view, kit = title.back_views[1], self.workshop.kit
        small = dataclasses.replace(BACK, pixels_wide=BACK.pixels_wide // views.LIGHT_SHRINK)
        parts = (view.layer_pictures()["sup_1_lit.png"], view.layer_lights()["sup_1_lit_light.png"])
        drawn = [Image.open(io.BytesIO(kit.draw(canvas.document(part.svg), "test"))).convert("RGBA")
                 for canvas, part in zip((BACK, small), parts)]
        wall = Image.new("RGBA", drawn[0].size, (60, 90, 120, 255))
        laid = Image.alpha_composite(Image.alpha_composite(wall, drawn[0]), drawn[1].resize(wall.size, Image.BILINEAR))
        whole = Image.open(io.BytesIO(kit.draw(BACK.document(view.layers["lit"][0].svg), "test"))).convert("RGBA")
        whole = Image.alpha_composite(wall, whole)
        difference = numpy.abs(numpy.asarray(laid, int) - numpy.asarray(whole, int))
        # The slab is kept sharp, and the light is the same to the eye.
        self.assertLess(difference.max(), 8)
        self.assertGreater(numpy.asarray(drawn[1])[..., 3].max(), 60)

    def test_a_back_can_end_the_shade_behind_the_top_bar_above_what_is_watched_under_it(self):
        def brightness(text, *heights):
            picture = Image.open(io.BytesIO(self.read(text).draw("back_1.png"))).convert("L")
            return [picture.getpixel((picture.width // 2, round(y * picture.height / 2400))) for y in heights]

        plain = brightness(TITLE, 300, 600)
        ended = brightness(TITLE.replace("  1:\n    draw:", "  1:\n    shade: 450\n    draw:"), 300, 600)
        # Behind the bar both are dark; below the shortened shade the wall is lighter than under the whole one.
        self.assertLess(max(plain[0], ended[0]), 80)
        self.assertGreater(ended[1], plain[1] + 15)

    def test_the_example_of_the_guide_and_every_prop_can_be_drawn(self):
        example = self.read((ROOT / "Docs/Examples/gadgets_0.yaml").read_text())
        self.assertGreater(sheets.title_sheet(example, set()).height, 1)
        library = self.workshop.library
        self.assertGreater(sheets.prop_sheet(library, list(library.templates), self.workshop.kit).height, 1)

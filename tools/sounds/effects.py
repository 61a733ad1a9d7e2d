"""The sounds of the rooms and their puzzles."""

from functools import partial

from clips import clip
from dsp import curve, fade, flutter, mix, noise, swept_noise
from foley import (birdsong, bounce, bubble, chirp, click, creak, fire, glass, latch, metal, puff,
                   ratchet, rustle, scatter, slide, strokes, thud, vowel, whoosh, wood)
from instruments import bell, celesta, flute, harp, hertz, marimba, music_box, phrase, pizzicato

effect = partial(clip, "effects")


# Doors, locks and furniture


@effect("Door_Open_All_Levels", db=1)
def way_out():
    """The way out: a latch, a swinging door and a harp run."""
    return mix((0, 1, latch(1200)),
               (0.2, 0.45, creak(0.9, 380, 35, 90, 60)),
               (0.3, 0.3, whoosh(1.1, 250, 700)),
               (0.5, 0.22, phrase(harp, "G3 D4 G4 B4 D5 G5", 0.09, 0.4)))


@effect("OpenDoor")
def door():
    """A latch and a wooden door swinging."""
    return mix((0, 1, latch(1300)), (0.18, 0.45, creak(0.8, 420, 40, 110, 70)))


@effect("N3DoorLock", db=-2)
def locked_door():
    """A locked door or lid: the handle rattles and holds."""
    return mix((0, 0.7, latch(1100)),
               (0.08, 0.8, thud(140, 0.16)),
               (0.22, 0.6, latch(1000)),
               (0.3, 0.7, thud(130, 0.16)))


@effect("Drzwi", db=-2)
def long_creak():
    """A long, slow creak of hinges or boards."""
    return creak(1.2, 340, 22, 55, 120, 85, 40)


@effect("O3SmallDoorOpen", db=-1)
def cupboard():
    """A cupboard door: a catch and a short squeak."""
    return mix((0, 1, click(1400)), (0.07, 0.4, creak(0.35, 700, 90, 210, 160)))


@effect("J2SafeOpen", db=-1)
def wall_safe():
    """A small wall safe: its bolt slides back and its thin door swings on a squeaking hinge."""
    return mix((0, 0.8, latch(1500)),
               (0.12, 0.5, slide(0.25, 700, 1100)),
               (0.35, 0.5, metal(620, 0.3)),
               (0.4, 0.35, creak(0.5, 600, 70, 160, 90)))


@effect("E1DrawerOpen")
def drawer():
    """A wooden drawer slides and stops."""
    return mix((0, 0.4, wood(300)),
               (0.02, 0.7, slide(0.45, 350, 600)),
               (0.42, 0.9, wood(190, 0.16)))


@effect("C2ChestBoxOpen")
def chest():
    """A chest or box: clasp, creak, and the lid falls back."""
    return mix((0, 0.9, latch(1700)),
               (0.15, 0.4, creak(0.45, 520, 45, 130)),
               (0.62, 0.8, wood(170, 0.2)))


@effect("E1SafeOpen")
def safe():
    """Heavy bolts draw back and an iron door swings."""
    return mix((0, 0.5, ratchet(4, 0.06, 1100, 900)),
               (0.3, 0.8, metal(240, 0.6)),
               (0.3, 0.8, thud(100)),
               (0.5, 0.3, creak(0.7, 300, 30, 65, 45)))


@effect("Klucz")
def key_turn():
    """A key goes in and turns."""
    return mix((0, 0.4, slide(0.16, 2000, 3000)),
               (0.03, 0.35, ratchet(3, 0.04, 2400, 2000)),
               (0.32, 1, latch()))


@effect("C2LockOpen")
def unlock():
    """A latch or padlock springs open."""
    return mix((0, 1, latch(1700)), (0.08, 0.35, metal(1250, 0.4)))


def drum(pitch, ring, slap):
    """A stretched head struck with a stick: a deep body, a slap of skin and a little rattle."""
    return mix((0, 1, thud(pitch, ring)), (0, slap, puff(pitch * 9, ring * 0.4)),
               (0, 0.5, wood(pitch * 1.5, ring * 0.6)))


@effect("S2_Drum1", db=-2)
def bass_drum():
    """The big drum of a set: a deep, round boom."""
    return drum(62, 0.55, 0.3)


@effect("S2_Drum2", db=-2)
def low_drum():
    """A low drum of a set, struck with a stick."""
    return drum(98, 0.42, 0.4)


@effect("S2_Drum3", db=-2)
def middle_drum():
    """A middling drum of a set, struck with a stick."""
    return drum(150, 0.32, 0.5)


@effect("S2_Drum4", db=-2)
def small_drum():
    """The little drum of a set: a high, short tock of skin."""
    return drum(230, 0.24, 0.6)


@effect("S3BallMove", db=-4)
def marble_pushed():
    """A glass marble set rolling over felt: a click of glass and a soft, fading rumble."""
    return mix((0, 0.7, glass(2300, 0.1)), (0.02, 1, fade(noise(0.5, 420, 1.2), 0.04, 0.4)))


@effect("S4_Correct", db=-3)
def circuit_closed():
    """A circuit closes: a relay clicks in and a bright two-note chime rises over a soft hum."""
    return mix((0, 0.8, latch(1700)), (0.04, 0.3, fade(noise(0.6, 120, 0.6), 0.05, 0.4)),
               (0.08, 0.5, phrase(celesta, "E5 B5", 0.12, 0.5)))


@effect("S4_Input", db=-6)
def circuit_key():
    """A small key of a board's keypad is pressed: a short, dry plastic click."""
    return mix((0, 1, click(2600)), (0.01, 0.4, wood(900, 0.04)))


@effect("S5WaterInGlass", db=-5)
def pour_into_glass():
    """A splash of liquid poured into a glass: a gurgle of bubbles over a thin glassy ring."""
    return mix((0, 0.8, fade(noise(0.45, 1800, 1.0), 0.02, 0.3)),
               *((0.05 + 0.07 * n, 0.5, bubble(700 + 160 * n)) for n in range(4)),
               (0.02, 0.25, glass(2100, 0.3)))


@effect("S5WrongMinigame", db=-4)
def glass_emptied():
    """A glass tipped out into a sink: a long, falling gush and a clink as it is set down."""
    return mix((0, 1, fade(swept_noise(0.9, 2200, 700), 0.05, 0.5)), (0.95, 0.6, glass(1500, 0.4)))


@effect("S1PaintBrush", db=-8)
def brush_stroke():
    """A soft brush laid on paper: a short, rising swish of bristles."""
    return mix((0, 1, slide(0.32, 2600, 4200, 3400)), (0.05, 0.4, slide(0.2, 5200, 6100)))


@effect("O1MovingCups", db=-4)
def cups_shuffled():
    """Two tin cups slid past each other over a wooden bench, with a tap of tin."""
    return mix((0, 1, slide(0.26, 900, 1500)), (0.02, 0.5, slide(0.24, 1200, 700)),
               (0.22, 0.35, metal(1900, 0.08)))


@effect("O2MechanismJarring", db=0, room=(1.6, 0.35))
def bell_struck():
    """A striking gear jars, and a great bell tolls once."""
    return mix((0, 0.5, ratchet(3, 0.04, 900, 1200)),
               (0.12, 1, bell(hertz("G2"), 2.6)))


@effect("E3HeavyObjectMoving")
def heavy_slide():
    """Furniture or stone dragged over the floor."""
    return mix((0, 1, slide(1.0, 160, 260, 190)),
               (0, 0.3, creak(0.95, 180, 25, 40, 28)),
               (0.92, 0.7, thud(95)))


@effect("R1Slide", db=-4)
def block_slide():
    """A wooden block slid along a tray and set down against its neighbour."""
    return mix((0, 1, slide(0.22, 700, 1100, 800)), (0.2, 0.8, wood(330, 0.08)))


@effect("R1DenyingMove", db=-6)
def block_stuck():
    """A wooden block nudged that will not go: a dull double knock."""
    return mix((0, 1, thud(210, 0.12)), (0.07, 0.55, thud(190, 0.1)))


@effect("R1RotatingButtons", db=-4)
def knob_turn():
    """An iron knob turned a quarter turn over its detents."""
    return ratchet(3, 0.03, 1500, 1800)


@effect("Q3BoardOpen", db=-4)
def tray_set_down():
    """A wooden tray set down and its blocks rattling into place."""
    return mix((0, 1, wood(260, 0.14)), (0.05, 0.5, slide(0.18, 900, 1300)),
               (0.12, 0.45, wood(520, 0.06)), (0.18, 0.35, wood(610, 0.05)))


@effect("R2PoprawneUstaiwenieZapadek", db=-2)
def pawls_set():
    """The last pawl falls into line and the bolt of the lock shoots back."""
    return mix((0, 0.6, click(1700)), (0.08, 0.6, click(1500)), (0.2, 1, latch(900)),
               (0.3, 0.8, thud(160, 0.2)))


@effect("R2Woda", db=-10)
def cellar_water():
    """Water trickling into a stone cistern, long enough to loop."""
    return mix(*((k * 0.31, 0.5 + 0.1 * (k % 3), bubble(700 + 90 * (k % 5))) for k in range(12)),
               (0, 0.35, slide(3.8, 500, 800, 600)))


@effect("C3WoodKnock")
def knock():
    """Three knocks on wood."""
    return mix((0, 1, wood(210, 0.16)), (0.19, 0.8, wood(200, 0.16)), (0.38, 0.95, wood(205, 0.16)))


@effect("M1MinigameChopping")
def chop():
    """An axe swung down into a log, which splits."""
    return mix((0, 0.5, whoosh(0.16, 900, 2400)),
               (0.14, 1, wood(170, 0.22)),
               (0.15, 0.7, thud(90, 0.3)),
               (0.2, 0.4, scatter(4, 0.12, 500, 1300, wood)))


@effect("G3WoodBreak")
def wood_break():
    """Wood strains and splits."""
    return mix((0, 0.4, creak(0.25, 500, 40, 120)),
               (0.22, 1, scatter(10, 0.2, 300, 1100, wood)),
               (0.22, 0.8, thud(140)))


# Handling things


@effect("PodnoszeniePrzedmiotow", db=-4)
def pick_up():
    """Something small is lifted."""
    return mix((0, 0.6, wood(520, 0.06)), (0.01, 0.6, whoosh(0.2, 600, 1700)))


@effect("F4ItemFall", db=-1)
def drop():
    """Something wooden drops and bounces."""
    return bounce(wood(330), 0.17, 5)


@effect("S1ItemImpact")
def impact():
    """A heavy, soft thud."""
    return thud(110, 0.4)


@effect("C2KeyFall", db=-2)
def key_fall():
    """A key or coin falls and jingles."""
    return mix((0, 0.6, wood(350)), (0, 1, bounce(metal(2100, 0.25), 0.14, 6)))


@effect("C5CombiningItems")
def combine():
    """Two parts fit together, with a rising chime."""
    return mix((0, 0.6, wood(450)),
               (0.08, 0.9, latch()),
               (0.2, 0.45, phrase(celesta, "G5 D6", 0.09, 0.2)))


@effect("E1PaperRustling", db=-5)
def paper():
    """Paper is unfolded."""
    return rustle(0.6, 2600)


@effect("M2ShiftingCards", db=-5)
def cards():
    """A card is slid over the baize and snapped down."""
    return mix((0, 1, slide(0.18, 1800, 3600)), (0.16, 0.8, click(2600)))


@effect("SlidePaper", db=-6)
def paper_slide():
    """A sheet or picture slides aside."""
    return slide(0.35, 1400, 2500)


@effect("TearPoster", db=-4)
def tear():
    """Paper or cloth tears."""
    return mix((0, 1, rustle(0.45, 2000)), (0, 0.5, creak(0.42, 1300, 70, 190)))


@effect("C2BookFlippingThrough", db=-5)
def pages():
    """Pages are leafed through."""
    return mix(*((0.13 * n, 1 - 0.1 * n, rustle(0.17, 2400 - 200 * n)) for n in range(5)))


@effect("C2BookClose", db=-2)
def book():
    """A book shuts or is shelved."""
    return mix((0, 0.3, whoosh(0.14, 900, 500)),
               (0.1, 1, thud(170, 0.14)),
               (0.1, 0.4, puff(1400, 0.07)))


@effect("C5MovingFabric", db=-6)
def cloth():
    """Cloth, a cushion or a curtain moves."""
    return mix((0, 1, whoosh(0.5, 600, 1300, 700)), (0.05, 0.3, rustle(0.45, 1700)))


@effect("D2CutFabric", db=-3)
def scissors():
    """Two snips of scissors."""
    return mix(*((start, 0.5, slide(0.12, 2200, 3600)) for start in (0, 0.28)),
               *((start, 1, click(2300)) for start in (0.1, 0.38)))


@effect("MirrorWipeClean", db=-5)
def wipe():
    """A rag rubs to and fro."""
    return strokes(4, 0.2, 1100)


@effect("N4SweepingSand", "I1PaintBrush", db=-6)
def sweep():
    """A brush sweeps dust or sand, or lays on paint."""
    return strokes(3, 0.33, 2600)


@effect("A4CieciePila", db=-3)
def saw():
    """A saw or file, four strokes."""
    return mix((0, 1, strokes(4, 0.26, 1500)),
               *((0.26 * n, 0.5, creak(0.24, 800, 70, 130, 80)) for n in range(4)))


@effect("A5UnscrewingScrews", db=-3)
def screw():
    """A screw squeaks out in three turns."""
    return mix(*((0.27 * n, 0.6, creak(0.17, 1100, 120, 240 + 30 * n)) for n in range(3)),
               (0.85, 0.8, metal(2400, 0.2)))


@effect("S5GlassOnTable", db=-3)
def glass_down():
    """Glass or china is set down and rings."""
    return mix((0, 0.7, wood(380, 0.07)), (0, 1, glass(1560, 0.8)))


@effect("L4ConnectingPiecesVase", db=-4)
def shard():
    """A shard of pottery is lifted or laid against another: a dull clay tick."""
    return mix((0, 0.8, wood(520, 0.05)), (0.012, 0.5, glass(1180, 0.12)))


@effect("GlassBreak")
def glass_break():
    """Glass or china breaks."""
    return mix((0, 0.8, puff(2800, 0.25)),
               (0, 0.6, thud(220, 0.12)),
               (0.01, 1, scatter(22, 0.6, 1500, 4200, lambda f: glass(f, 0.25), 0.15)))


@effect("MagnetsColliding", db=-3)
def clink():
    """A small metal clink."""
    return bounce(metal(1700, 0.3), 0.035, 2)


@effect("A5MetalPlate", db=-1)
def clang():
    """A metal plate or grille comes loose."""
    return mix((0, 0.4, slide(0.2, 1200, 1800)), (0.15, 1, bounce(metal(430, 0.7), 0.12, 3)))


@effect("N3MovingBalls", db=-3)
def rattle():
    """Marbles or beads rattle in a box."""
    return scatter(18, 0.55, 800, 1500, lambda f: wood(f, 0.05), 0.6)


@effect("O3ThrowingDisc", db=-4)
def throw():
    """A whoosh: something is thrown or swung."""
    return whoosh(0.4, 400, 1700, 600)


@effect("K1MinigameRotating", db=-4)
def plywood_turn():
    """A flat wooden piece is turned over on a board: a short scrape and a tap."""
    return mix((0, 0.5, slide(0.16, 900, 1500)), (0.12, 1, wood(520, 0.07)))


@effect("K1MinigameWinning", db=-2)
def tangram_made():
    """The last piece of a tangram drops in: a knock and a bright marimba run."""
    return mix((0, 1, wood(300, 0.1)), (0.1, 0.7, phrase(marimba, "C5 E5 G5 C6", 0.09, 0.3)))


@effect("K2ToasterOpen", db=-3)
def toaster():
    """A toaster's lever is pressed and springs back up with a tinny clank."""
    return mix((0, 0.8, latch(1400)), (0.05, 0.6, metal(900, 0.25)), (0.12, 0.5, chirp(0.2, 600, 900)))


@effect("K5PaintBrush", db=-5)
def paint_brush():
    """A loaded brush swept once across canvas."""
    return mix((0, 1, slide(0.32, 700, 1800)), (0.02, 0.3, slide(0.2, 2400, 3200)))


@effect("O3SuccessfulThrow", db=-2)
def ringed():
    """An iron ring drops over a brass peg and rattles down it."""
    return mix((0, 1, bounce(metal(1350, 0.25), 0.09, 4)), (0.05, 0.4, phrase(celesta, "G5 D6", 0.08, 0.3)))


# Clockwork


@effect("N4MechanismPuzzle", db=-1)
def gears():
    """Gears turn for a second and lock."""
    return mix((0, 0.5, ratchet(14, 0.08, 1000, 1150)),
               (0.04, 0.25, ratchet(7, 0.16, 620, 620)),
               (0, 0.25, slide(1.15, 220, 300)),
               (1.12, 1, latch(1000)))


@effect("O2WindingUpMusicBox", db=-3)
def winding():
    """A spring is wound, three turns."""
    return mix(*((0.42 * n, 1, ratchet(7, 0.038, 1600 + 90 * n, 1900 + 90 * n)) for n in range(3)))


@effect("wallClock", db=-7, loop=4)
def ticking():
    """Tick, tock, once a second."""
    return mix(*((0.05 + second, 1, click(1150 if second % 2 else 1450)) for second in range(4)))


@effect("O3Clock", room=(1.2, 0.3))
def clock_chime():
    """A clock chimes four notes."""
    return phrase(bell, "B4 G4 A4 D4", 0.5, 3)


@effect("Interface_achievment2", db=-1)
def single_bell():
    """One stroke of a small bell."""
    return bell(hertz("G5"), 1.8)


@effect("fx1", db=-1)
def cuckoo():
    """A cuckoo clock calls once."""
    return mix((0, 0.4, click(1300)),
               (0.08, 1, flute(hertz("F#5"), 0.13)),
               (0.36, 1, flute(hertz("D5"), 0.26)))


@effect("O2Melody", db=-1, room=(1.0, 0.25))
def little_tune():
    """A music box plays a short tune."""
    return mix((0, 1, phrase(music_box, "B5 D6 G6 F#6 E6 B5 C6 E6 F#6 G6", 0.32, 0.6)),
               (0, 0.6, phrase(music_box, "G4 E4 C5 G4", 0.96, 1)))


@effect("B3_Spring_Cut", db=-2)
def spring():
    """A spring lets go and wobbles."""
    return mix((0, 1, click(1500)),
               (0, 0.6, chirp(0.5, 190, 330, 240, 350, 270, 360, 300, 350)),
               (0, 0.4, metal(700, 0.5)))


class _GuitarString:
    """A guitar string plucked, ringing on a little."""

    def __init__(self, note):
        self.note, self.__name__ = note, f"guitar_{note}"

    def __call__(self):
        return harp(hertz(self.note), 0.6)


for _note in ("E2", "A2", "D3", "G3", "B3", "E4"):
    effect(f"M3_Guitar{_note}", db=-3)(_GuitarString(_note))


class _LyreString:
    """A gut string of a lyre plucked: softer and shorter than a guitar's."""

    def __init__(self, note):
        self.note, self.__name__ = note, f"lyre_{note}"

    def __call__(self):
        return mix((0, 0.2, click(2600)), (0, 1, harp(hertz(self.note), 0.9)))


# By the strings' numbers, low to high.
for _number, _note in enumerate(("D4", "E4", "G4", "A4", "B4", "D5"), 1):
    effect(f"R3_String{_number}_Placeholder", db=-4)(_LyreString(_note))


@effect("R3SphereRotate", db=-5)
def ring_turn():
    """A bronze ring turned a notch around a sphere: a scrape and a click."""
    return mix((0, 0.6, slide(0.16, 1600, 2400)), (0.12, 1, metal(1300, 0.12)))


@effect("R3SphereOpen", db=-3)
def sphere_open():
    """A bronze sphere unlatches and its halves swing apart on their hinge, ringing."""
    return mix((0, 0.8, latch(1100)), (0.08, 0.6, slide(0.35, 500, 900)),
               (0.2, 0.7, metal(620, 0.6)), (0.22, 0.4, bell(hertz("A5"), 0.8)))


@effect("R4_arrow", db=-6)
def compass_ball_roll():
    """A steel ball rolls a socket along a slate and drops into it."""
    return mix((0, 0.7, slide(0.09, 2200, 2800)), (0.08, 1, metal(2100, 0.05)))


@effect("R4_correct", db=-4)
def compass_ball_home():
    """A wrong key: a dull buzz, and the ball clacks back home."""
    return mix((0, 0.8, thud(140, 0.12)), (0.02, 0.4, ratchet(4, 0.025, 300, 260)),
               (0.14, 0.8, metal(1700, 0.06)))


@effect("P2PoprawnaKombinacja", db=-3)
def combination_taken():
    """A mechanism accepts its combination: a catch and three rising chimes."""
    return mix((0, 0.7, latch(1300)), (0.12, 0.5, phrase(celesta, "E5 G5 C6", 0.09, 0.5)))


@effect("M5RadioWhiteNoise", db=-4, loop=3)
def radio_noise():
    """A wireless between stations: a broad hiss with a crackle in it."""
    return mix((0, 1, noise(3.2, 2800, 3)), (0, 0.5, scatter(24, 3.0, 900, 2600, click)))


@effect("M3AttachingStrings", db=-4)
def attaching_strings():
    """Strings are drawn through the bridge and wound tight on their pegs."""
    return mix((0, 0.6, slide(0.4, 2200, 3400)), (0.35, 1, ratchet(6, 0.07, 1800, 2600)),
               (0.85, 0.5, harp(hertz("E3"), 0.2)))


@effect("M3SinkKnobs", db=-4)
def sink_knobs():
    """A brass tap handle squeaks round."""
    return mix((0, 1, metal(1900, 0.12)), (0.02, 0.4, creak(0.2, 900, 30)))


@effect("M3WaterFlowing", db=-3)
def water_flowing():
    """Water runs from a tap into a jug, rising in pitch as it fills."""
    return mix((0, 0.6, slide(2.2, 700, 1400)),
               (0, 1, fade(scatter(160, 2.2, 500, 1600, bubble, 0.8), 0.1, 0.4)))


@effect("P4Switch", "O5ChangingSwitchPosition", db=-3)
def lever():
    """A switch or lever snaps over."""
    return latch(1250)


# Water, fire and air


@effect("K2Pour", db=-3)
def pour():
    """Water is poured."""
    return mix((0, 0.2, slide(1.4, 1200, 2000)),
               (0, 1, fade(scatter(110, 1.35, 400, 1400, bubble, 0.8), 0.1, 0.3)))


@effect("WaterSplash", db=-2)
def splash():
    """Something plops into water."""
    return mix((0, 1, bubble(280, 0.14)),
               (0.02, 0.6, puff(1700, 0.5)),
               (0.08, 0.5, scatter(16, 0.5, 600, 1700, bubble)))


@effect("I1WaterDip", db=-4)
def drip():
    """One drip."""
    return bubble(820, 0.11)


@effect("J2LightningMatch", db=-3)
def match():
    """A match is struck and flares."""
    return mix((0, 0.8, slide(0.13, 1800, 3200)),
               (0.12, 0.8, whoosh(0.5, 2200, 700)),
               (0.2, 0.5, fire(0.8)))


@effect("M1Fire", db=-4)
def flames():
    """A fire catches and crackles."""
    return fire(2.5)


@effect("E4Steam", db=-6)
def steam():
    """A hiss of steam."""
    return noise(1.1, 3400, 1.4) * curve(1.1, 0, 1, 0.8, 0.5, 0.2, 0)


@effect("C3Wind", db=-5)
def wind():
    """A gust of wind."""
    return whoosh(2.2, 300, 750, 480, 620, 300)


# Creatures


@effect("J4BirdSing", db=-4)
def bird():
    """A small bird sings."""
    return birdsong()


@effect("H1HungryPet", db=-2)
def meow():
    """A cat meows."""
    return vowel(0.7, (520, 740, 700, 600, 470), (500, 1100, 1200, 600), (2600, 2200, 1500, 1000))


@effect("H1HappyPet", db=-5)
def purr():
    """A cat chirrups and purrs."""
    return mix((0, 0.35, vowel(0.22, (430, 520, 690), (500, 800), (1500, 2000))),
               (0.25, 1, creak(0.8, 130, 25, 27, 24)),
               (1.1, 0.7, creak(0.7, 150, 22, 23, 21)))


@effect("C3RatSqueek", db=-6)
def squeak():
    """A mouse squeaks."""
    return mix(*((0.14 * n, 1, chirp(0.09, 2500, 3300 + 150 * n, 2900)) for n in range(3)))


@effect("InsectFlying", db=-8)
def buzz():
    """An insect buzzes past."""
    return vowel(1.2, (190, 225, 205, 235, 180), (700, 900), (1900, 2400)) * (1 + flutter(1.2, 9))


# Keypads and boards


@effect("C2LockButton", "J3LockButton", "J4LockButton", db=-5)
def key_click():
    """A key or number wheel clicks."""
    return mix((0, 1, click(1550)), (0.035, 0.35, click(1900)))


@effect("N1MinigameButton", db=-4)
def peg_tap():
    """A toy's wooden peg is reached: a hollow tock and a small marimba note."""
    return mix((0, 1, wood(620, 0.08)), (0.01, 0.35, marimba(hertz("E6"), 0.05)))


def toy_piano(note):
    """A toy piano's key: a struck metal bar in a hollow case."""
    return mix((0, 1, celesta(hertz(note), 0.5)), (0, 0.25, wood(hertz(note) / 2, 0.05)))


@effect("N2PianoNoteC4", db=-3)
def piano_c():
    """The toy piano's C key."""
    return toy_piano("C4")


@effect("N2PianoNoteD4", db=-3)
def piano_d():
    """The toy piano's D key."""
    return toy_piano("D4")


@effect("N2PianoNoteE4", db=-3)
def piano_e():
    """The toy piano's E key."""
    return toy_piano("E4")


@effect("N2PianoNoteF4", db=-3)
def piano_f():
    """The toy piano's F key."""
    return toy_piano("F4")


@effect("N2PianoNoteG4", db=-3)
def piano_g():
    """The toy piano's G key."""
    return toy_piano("G4")


@effect("N2PianoNoteA4", db=-3)
def piano_a():
    """The toy piano's A key."""
    return toy_piano("A4")


@effect("N2PianoNoteH4", db=-3)
def piano_h():
    """The toy piano's B key."""
    return toy_piano("B4")


@effect("N2RadioMelody", db=-2)
def piano_tune():
    """The toy piano's tune, a beat of 0.6 s to the note: G, G, D, D, E, E, D."""
    return mix(*((0.6 * i, 1, toy_piano(note)) for i, note in enumerate("G4 G4 D4 D4 E4 E4 D4".split())))


@effect("N3DrawerButtons", db=-5)
def beads():
    """A wooden bead or button clicks home against another."""
    return mix((0, 1, wood(900, 0.05)), (0.045, 0.6, wood(1150, 0.04)))


@effect("N5DisconnectCable", db=-4)
def plug_in():
    """A jack plug pushed home in its socket: a scrape and a snap."""
    return mix((0, 0.5, slide(0.12, 900, 1400)), (0.1, 1, click(1700)), (0.12, 0.5, wood(420, 0.05)))


@effect("M4LockButton", "G5MontowanieKlawisza", db=-5)
def low_key_click():
    """A lower, heavier key."""
    return mix((0, 1, click(1150)), (0.04, 0.35, click(1400)))


@effect("M5CouchButtons", db=-6)
def padded_button():
    """A padded button."""
    return thud(290, 0.09)


@effect("F4MetalPlate", db=-4)
def scale_pan():
    """Something set down in a brass pan, which rings and sways."""
    return mix((0, 0.8, thud(300, 0.1)), (0.01, 1, metal(880, 0.5)))


@effect("E1GamepadButton", db=-6)
def toy_button():
    """A toy's rubber button, pressed and let go."""
    return mix((0, 0.7, thud(520, 0.04)), (0.05, 0.5, click(2300)))


@effect("J2SafeButton", db=-5)
def safe_button():
    """A safe's key, with a short note."""
    return mix((0, 0.8, click(1400)), (0, 0.7, marimba(hertz("D5"), 0)))


@effect("J2UnlockingPhone", db=-6)
def eyelet():
    """A lace drawn through a brass eyelet: a soft pull and a small bright note."""
    return mix((0, 0.5, rustle(0.12, 3200)), (0.03, 0.8, click(2500)), (0.03, 0.5, celesta(hertz("E6"), 0)))


@effect("D5Zegarek", db=-7)
def watch():
    """Three fine ticks of a watch."""
    return ratchet(3, 0.05, 2700, 2400)


@effect("D5SafeMechanizam", db=-9, room=(0.15, 0.1))
def dial():
    """One notch of a dial."""
    return click(1750)


@effect("G4TileDown", "G5Tarcza", db=-5)
def tile_lift():
    """A tile is picked."""
    return wood(700, 0.08)


@effect("G4TileSelect", "R1ButtonsPutOnBoard", "I4SwichingGems", db=-3)
def tile_place():
    """A tile settles in its place."""
    return bounce(wood(420, 0.1), 0.045, 2)


@effect("G4Reset", db=-5)
def tile_back():
    """A tile glides back."""
    return mix((0, 0.7, whoosh(0.25, 1300, 500)), (0.2, 0.6, wood(320, 0.08)))


@effect("G4Scrollbar", db=-6)
def tray():
    """A tray moves one step."""
    return mix((0, 0.6, slide(0.22, 600, 900)), (0, 0.6, ratchet(4, 0.05, 1200, 1400)))


@effect("ZabijanieTermitow", db=-3)
def spray():
    """A puff of spray."""
    return noise(0.4, 2600, 1.6) * curve(0.4, 0, 1, 0.6, 0.3, 0.1, 0)


# Right and wrong


@effect("E3Correct", room=(1.0, 0.25))
def solved():
    """Solved: a catch gives and four notes rise."""
    return mix((0, 0.6, latch()), (0.08, 1, phrase(celesta, "G4 B4 D5 G5", 0.09, 0.5)))


@effect("D2TVCorrect", "G5PoprawnaKombinacja", "F3PoprawneRozwiazanie", room=(1.0, 0.25))
def accepted():
    """Accepted: three music-box notes."""
    return phrase(music_box, "D5 G5 B5", 0.11, 0.4)


@effect("F2_Correct", db=-2)
def step_right():
    """One step right: two bright notes."""
    return phrase(celesta, "D5 A5", 0.08, 0.15)


@effect("Q1PrzesuwanieZdrapek", db=-6)
def strip_slid():
    """A paper strip is slid one place on, and catches."""
    return mix((0, 1, slide(0.09, 1600, 3000)), (0.08, 0.6, click(2200)))


@effect("Q1PoprawnaOdpowiedz", db=-2)
def sum_met():
    """A sum comes out: a counter bell's single ting and a rising note."""
    return mix((0, 0.8, click(1800)), (0.02, 1, phrase(celesta, "E5 B5", 0.1, 0.3)))


@effect("Q1RozwiazanieZagadki", room=(1.0, 0.25))
def reckoned():
    """The reckoning is done: a till drawer springs and a bell rings out."""
    return mix((0, 0.7, latch()), (0.05, 1, phrase(music_box, "C5 E5 G5 C6", 0.08, 0.45)))


@effect("Q3Correct", db=-2)
def spotted():
    """A difference is spotted: a quick stroke of chalk and a bright note."""
    return mix((0, 0.6, slide(0.08, 2400, 4200)), (0.04, 1, phrase(celesta, "A5", 0.08, 0.2)))


@effect("Q3Incorrect", db=-6)
def card_miss():
    """A miss: a dull tap on card."""
    return mix((0, 1, click(700)), (0.05, 0.5, click(520)))


@effect("Q4BallSwitch", db=-4)
def ball_set():
    """A wooden ball set down in a brass cup: a knock and a small ring."""
    return mix((0, 1, wood(620, 0.08)), (0.01, 0.4, metal(1500, 0.15)))


@effect("Q4LightSwitch", db=-4)
def light_switch():
    """A wall switch snapped over: a sharp tumbler click."""
    return mix((0, 1, click(2600)), (0.015, 0.6, click(1300)))


@effect("Q4LampWork", db=-12, loop=2)
def lamp_hum():
    """A desk lamp at work: a faint, steady electric hum."""
    return mix((0, 1, noise(2.0, 120, 0.3)), (0, 0.4, noise(2.0, 240, 0.2)))


@effect("R5Success", db=-1, room=(1.3, 0.35))
def sparkle():
    """A sparkle: something is revealed."""
    return phrase(music_box, "G5 A5 B5 D6 E6 G6 B6", 0.055, 0.3)


@effect("WygranaWminigrze", "D3UkonczenieLabiryntu", "O1Winning", db=1, room=(1.2, 0.3))
def game_won():
    """A game is won: harp and bells."""
    return mix((0, 0.7, phrase(harp, "G3 D4 G4 B4", 0.07, 0.4)),
               (0.28, 0.8, phrase(bell, "D5 G5 B5", 0.13, 1.7)))


@effect("PrzegranaWminigrze", db=-2)
def missed():
    """A miss: three plucked notes droop."""
    return phrase(pizzicato, "D4 C#4 C4", 0.15, 0.2)


@effect("S4_Incorrect", "O3MissingTargetMinigame", db=-2)
def wrong():
    """Wrong: two low marimba notes."""
    return phrase(marimba, "Eb4 C4", 0.14, 0.15)


@effect("J2WrongCombination", "G2NiepoprawnaKombinacja", "G5WrongCode", "F3BledneRozwiazanie", db=-2)
def wrong_code():
    """Wrong code: the bolt jams, with two low notes."""
    return mix((0, 0.6, latch(900)), (0.05, 1, phrase(marimba, "Bb3 A3", 0.16, 0.2)))


@effect("P1CrushingSpider", db=-3)
def crushing_spider():
    """A spider squashed under a flat hand: a soft slap and a little crunch."""
    return mix((0, 1, thud(220, 0.1)), (0.01, 0.5, scatter(6, 0.08, 1800, 4200, click)))


@effect("P1NumberChange", db=-4)
def number_change():
    """A brass number card flips over on its ring."""
    return mix((0, 0.8, click(2600)), (0.05, 0.6, latch(1500)))


@effect("P3InsertCoin", db=-3)
def insert_coin():
    """A token dropped into an arcade's slot: it rattles down the chute and the machine wakes."""
    return mix((0, 1, click(3200)), (0.08, 0.7, scatter(5, 0.25, 2400, 3600, click)),
               (0.4, 0.5, phrase(celesta, "C5 E5 G5 C6", 0.07, 0.25)))


@effect("P3CoinRoll", db=-3)
def ball_roll():
    """A ball rolls across the cloth and drops into a pocket."""
    return mix((0, 0.6, noise(0.7, 500, 2)), (0.7, 1, thud(180, 0.2)))


@effect("P3MinigameMusic", db=-6, loop=4)
def arcade_tune():
    """The arcade's own tune: a bright fairground run on the celesta over a plucked bass."""
    return mix((0, 0.8, phrase(celesta, "C5 E5 G5 E5 C5 E5 G5 C6 B4 D5 G5 D5 B4 D5 G5 B5", 0.25, 0.3)),
               (0, 0.6, phrase(pizzicato, "C3 G3 C3 G3 G2 D3 G2 D3", 0.5, 0.4)))


@effect("P3HitToy", db=-3)
def hit_toy():
    """A tin figure knocked flat: a bright clank and a wooden thump."""
    return mix((0, 1, metal(900, 0.12)), (0.02, 0.7, thud(260, 0.12)))


@effect("P3BookshelfMechanism", db=-3)
def bookshelf_mechanism():
    """A book tipped out of its row: a soft scrape and a click behind the shelf."""
    return mix((0, 0.7, slide(0.25, 700)), (0.2, 0.8, latch(1200)))


@effect("P4ElectricShock", db=-3)
def electric_shock():
    """An overdrawn panel: a crackling spark, a buzz and a thump as every switch drops."""
    return mix((0, 1, scatter(30, 0.35, 2500, 6000, click)), (0, 0.7, noise(0.4, 180, 1)),
               (0.35, 0.8, thud(120, 0.2)))


@effect("P4PowerFlowing", db=-9, loop=2)
def power_flowing():
    """Current in the panel's pipes: a low, steady mains hum."""
    return mix((0, 1, noise(2.0, 100, 0.4)), (0, 0.5, noise(2.0, 200, 0.3)))


@effect("P4PowerOnAndFlowing", db=-2)
def power_on():
    """Power reaches the end: the clunk of a breaker closing, and a bright chime over the hum."""
    return mix((0, 1, latch(900)), (0.05, 0.7, thud(140, 0.3)), (0.15, 0.6, phrase(bell, "C5 G5 C6", 0.12, 0.8)))


@effect("P2Papiery", db=-4)
def papers():
    """Chalk rubbed over a slate, and paper shuffled: a dry, scratchy whisper."""
    return mix((0, 1, slide(0.5, 2600, 4200)), (0.1, 0.5, rustle(0.4, 3000)))


# The clockmaker's sanctum


@effect("T1KulkiMinigra", db=-5)
def ball_in_hole():
    """A steel ball dropped into a brass hole: a bright tick and a short rattle as it settles."""
    return mix((0, 1, metal(2600, 0.08)), (0.04, 0.5, click(3200)), (0.08, 0.3, click(2900)))


@effect("T1KoniecRuchow", db=-6)
def ball_rolls_back():
    """A ball that finds no hole rolls back over the plate to its own: a short steely roll."""
    return mix((0, 1, slide(0.22, 2200, 2800, 2400)), (0.2, 0.6, metal(2300, 0.06)))


@effect("T2_ButtonIn", db=-5)
def button_in():
    """A sprung brass push-button pressed home."""
    return mix((0, 1, click(1900)), (0.03, 0.6, thud(420, 0.06)))


@effect("T4Switch", db=-5)
def emblem_turn():
    """Four enamel pieces slid a place round a pin: a soft scrape and a detent's click."""
    return mix((0, 0.8, slide(0.16, 1200, 1600)), (0.15, 1, click(1700)))

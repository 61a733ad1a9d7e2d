"""Buttons, dialogs and rewards. The tunes share one key, so any two can sound together."""

from functools import partial

from clips import clip
from dsp import mix
from foley import click, metal, whoosh, wood
from instruments import bell, celesta, harp, hertz, marimba, music_box, phrase, pizzicato

ui = partial(clip, "ui")


@ui("ButtonRegular", db=-4)
def button():
    """A round wooden tap."""
    return mix((0, 0.6, wood(620, 0.07)), (0, 1, marimba(hertz("G4"), 0)))


@ui("ButtonArrow", db=-5)
def arrow():
    """A light tap with a flick of air."""
    return mix((0, 1, wood(840, 0.07)), (0, 0.3, whoosh(0.14, 900, 1800)))


@ui("ButtonPositive", db=-2)
def yes():
    """Two marimba notes, rising."""
    return phrase(marimba, "G4 D5", 0.075, 0.15)


@ui("ButtonNegative", db=-3)
def no():
    """Two marimba notes, falling."""
    return phrase(marimba, "D5 G4", 0.085, 0.05)


@ui("ButtonLocked", db=-3)
def locked():
    """A dull double knock."""
    return mix((0, 1, wood(230)), (0, 0.25, click(1200)), (0.1, 0.8, wood(200)))


@ui("DialogOpen", db=-5)
def dialog_open():
    """A rising breath with harp."""
    return mix((0, 1, whoosh(0.3, 400, 1400)), (0.06, 0.3, phrase(harp, "D4 G4", 0.06, 0)))


@ui("DialogClose", db=-6)
def dialog_close():
    """A falling breath and a soft tap."""
    return mix((0, 1, whoosh(0.24, 1300, 380)), (0.17, 0.45, wood(330)))


@ui("ZoomZoneOpen", db=-6)
def lean_in():
    """Air, rising."""
    return whoosh(0.4, 300, 600, 1300)


@ui("ZoomZoneClose", db=-7)
def lean_back():
    """Air, falling."""
    return whoosh(0.34, 1200, 550, 300)


@ui("Gameplay_Click", db=-9)
def tap():
    """A fingertip on wood."""
    return wood(480, 0.07)


@ui("Help_Menu_Click", db=-4)
def help_click():
    """A tap and one music-box note."""
    return mix((0, 0.6, wood(700, 0.06)), (0, 1, music_box(hertz("B5"), 0.05)))


@ui("Shop_Click", db=-4)
def shop_click():
    """A tap and a small coin."""
    return mix((0, 1, wood(560, 0.07)), (0.03, 0.5, metal(hertz("G6"), 0.25)))


@ui("Number_Click_", db=-12, room=(0.12, 0.1))
def counter():
    """A tiny tick, for counting up."""
    return click(1900)


@ui("CollectSound")
def collect():
    """Three quick bright notes: an item is yours."""
    return mix((0, 0.5, whoosh(0.15, 700, 2000)),
               (0.03, 1, phrase(music_box, "D5 G5 D6", 0.06, 0.2)))


@ui("Purchase_Successful")
def purchase():
    """Coins and a shop bell."""
    return mix((0, 0.4, phrase(metal, "B6 G6 D7 A6", 0.05, 0.2)),
               (0.2, 1, phrase(bell, "D5 G5", 0.12, 1.4)))


@ui("Win_Screen", db=2, room=(1.4, 0.3))
def fanfare():
    """A harp run into a small fanfare of bells."""
    return mix((0, 0.5, phrase(harp, "G3 B3 D4 G4 B4 D5", 0.06, 0.2)),
               (0.4, 0.7, phrase(celesta, "G5 E5 F#5 A5", 0.17, 0.2)),
               (0.4, 0.5, phrase(pizzicato, "C3 D3", 0.34, 0.2)),
               (1.15, 0.55, phrase(harp, "G2 D3 B3 G4", 0.025, 1)),
               (1.15, 0.6, phrase(bell, "G5 B5 D6", 0.05, 2.4)))

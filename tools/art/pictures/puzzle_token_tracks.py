"""The token tracks: three coloured tracks of sockets on a yard, the arrows that move every token at
once, and a small copy of the tracks in a corner."""

from kit import *

TOKENS = {"red": (RED, "heart"), "blue": (BLUE, "drop"), "green": (GREEN, "leaf")}
# Each track's sockets in board units, in the order of its links, as in board.json.
TRACKS = {
    "red": [[(-4.3, 2.2), (-3.3, 2.2), (-2.3, 2.2), (-1.3, 2.2)]],
    "blue": [[(-4.3, 0.6), (-3.3, 0.6), (-3.3, -0.4), (-2.3, -0.4)]],
    "green": [[(0.8, -2.3), (-0.2, -2.3), (-0.2, -1.3), (0.8, -1.3)]],
}


def px(x, y, centre=(550, 350), scale=100):
    return centre[0] + scale * x, centre[1] - scale * y


def socket(c, size, goal=None):
    middle = size / 2
    c.solid(circle(middle, middle, size * 0.42), STONE, size * 0.06, size * 0.04, sunken=True)
    if goal:
        colour, sign = TOKENS[goal]
        c.line(circle(middle, middle, size * 0.44), colour, size * 0.08)
        c.symbol(sign, middle, middle, size * 0.3, dark(STONE, 0.2))


def token(c, size, kind):
    middle = size / 2
    colour, sign = TOKENS[kind]
    c.shadow(middle + size * 0.04, middle + size * 0.06, size * 0.36, size * 0.36)
    c.solid(circle(middle, middle, size * 0.34), colour, size * 0.07, size * 0.04)
    c.symbol(sign, middle, middle + size * 0.02, size * 0.36, light(colour, 0.75), size * 0.03)


picture("puzzles/token_tracks/socket.svg", 90, 90, size=90)(socket)
picture("puzzles/token_tracks/mini_socket.svg", 36, 36, size=36)(socket)
for _kind in TOKENS:
    picture(f"puzzles/token_tracks/goal_{_kind}.svg", 90, 90, size=90, goal=_kind)(socket)
    picture(f"puzzles/token_tracks/mini_goal_{_kind}.svg", 36, 36, size=36, goal=_kind)(socket)
    picture(f"puzzles/token_tracks/token_{_kind}.svg", 90, 90, size=90, kind=_kind)(token)
    picture(f"puzzles/token_tracks/mini_token_{_kind}.svg", 36, 36, size=36, kind=_kind)(token)


# Points right; the board turns it.
@picture("puzzles/token_tracks/arrow.svg", 90, 90)
def arrow(c):
    c.shadow(48, 50, 40, 40)
    c.solid(circle(45, 45, 40), BRASS, 6, 4)
    c.symbol("arrow", 47, 45, 52, CREAM, 3)


def tracks(c, centre, scale, width):
    for kind, ways in TRACKS.items():
        for way in ways:
            c.tube(polyline(px(x, y, centre, scale) for x, y in way), light(TOKENS[kind][0], 0.35),
                   width, width * 0.2)


@picture("puzzles/token_tracks/yard.svg", 1100, 700)
def yard(c):
    c.solid(rect(4, 4, 1092, 692, 16), light(SAGE, 0.45), 8, sunken=True)
    tracks(c, (550, 350), 100, 26)
    # The copy's frame, round its sockets: 0.4 of the board about (2.9, 2).
    c.solid(rect(705, 35, 300, 230, 12), CREAM, 6, 4)
    tracks(c, (550 + 290 + 62, 350 - 200), 40, 10)
    # The arrows' pad.
    c.solid(circle(920, 490, 150), light(STONE, 0.25), 7, 4, sunken=True)

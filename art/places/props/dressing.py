"""Ways of strewing props that most places share."""

from functools import partial

from art.places import swatches as sw
from art.places.props import plants, rocks, things

# Distances from the centre: round the heroine, under the camera, the first ring of tall things
# outside the camera's orbit, behind that, and the skyline.
FIELD, VERGE, RING, BEYOND, SKYLINE = (
    (230, 950),
    (480, 1000),
    (900, 1350),
    (1250, 1900),
    (1650, 2700),
)


def meadow(place, colours, grass=sw.GRASS, stone=sw.STONE, tufts=100):
    """Tufts, clumps of flowers and stones, all low enough to run through."""
    for colour in colours.split():
        clumps = place.ground.patches(90, 0.1)
        flower, posy = partial(plants.flower, colour=colour), partial(plants.posy, colour=colour)
        place.scatter(flower, 10, FIELD, where=clumps, soft=True)
        place.scatter(posy, 7, (400, 1050), (0.9, 1.15), soft=True)
    place.scatter(partial(rocks.pebbles, swatch=stone), 14, FIELD, (0.8, 1.5), soft=True)
    place.scatter(partial(plants.tuft, swatch=grass), tufts, FIELD, (0.8, 1.35), soft=True)


def forest(place, *crowns):
    """Woods that close the view."""
    for crown in crowns:
        place.border(partial(plants.thicket, swatch=crown), 64 // len(crowns), (1.3, 2))
        place.scatter(
            partial(plants.far_tree, swatch=crown), 32 // len(crowns), SKYLINE, (0.95, 1.45)
        )


def lights(place, tall=things.torch):
    """What the player finds the way by at night."""
    place.scatter(tall, 9, (880, 1120), (1, 1.15), facing=True)
    place.scatter(things.fire_pot, 5, (430, 780), (1, 1.1))

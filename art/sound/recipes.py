"""A recipe for every sound, named by its family and its path: "monkeys/monkey/hit1"."""

from functools import partial

from art.common.paths import writable

from .catalogue import FAMILIES


def _bake(cue):
    writable(cue.path).write_bytes(cue.render())


RECIPES = {
    f"{family}/{cue.name}": partial(_bake, cue) for family, cues in FAMILIES.items() for cue in cues
}

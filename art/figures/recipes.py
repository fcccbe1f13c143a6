"""The characters, their hammers and gear, and the effects' shapes."""

from functools import partial

from art.common import blender

_MODELS = ["heroine", "monkey", "gorilla", "rocket", "bike"]
_EFFECTS = ["hits", "explosion", "lightning", "direction_spell", "twirl_spell"]
_export = partial(blender.run, "art.figures.export")

RECIPES = {
    **{name: partial(_export, f"bake_{name}") for name in _MODELS},
    **{f"hammers/{number}": partial(_export, "bake_hammer", number) for number in range(1, 8)},
    **{f"effects/{name.replace('_', '-')}": partial(_export, f"bake_{name}") for name in _EFFECTS},
}

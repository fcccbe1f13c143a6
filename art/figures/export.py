"""Writes the model files and their textures. Runs inside Blender."""

import numpy as np


from art.common import models
from art.common.atf import write_atf
from art.common.paths import ASSETS, DEVICE, writable
from art.figures import effects, gear, gorilla, hammers, heroine, meshes, monkey, rocket
from art.figures.atlas import Atlas
from art.figures.paint import as_picture

MODELS = ASSETS / "Assets"
SPELLS = DEVICE / "MainMenu" / "spels"


def bake_heroine():
    _textured(heroine.build(), "body", closed=True)
    meshes.marker("mlot", heroine.GRIP)
    models.export_model(MODELS / "mlotek/mlotek.awd")


def bake_hammer(number):
    hammer = hammers.HAMMERS[number]
    _textured(hammers.played(number), "mlot", closed=True)
    for name, position in hammer.swing.markers(hammer.half_length).items():
        meshes.marker(name, position)
    if hammer.shows_arrows:
        # The game wants only the material, but the exporter drops one that no mesh uses.
        material = models.texture_material("extraMat", effects.arrow_picture())
        meshes.marker("arrow", (0, 0, 0)).data.materials.append(material)
    models.export_model(MODELS / f"mlotek/mlotki/{hammer.folder}/mlotek.awd")


def bake_monkey():
    _thief(monkey.build(), "malpa/monkey/monkey.awd")


def bake_gorilla():
    _thief(gorilla.build(), "malpa/goryl/goryl.awd")


def bake_rocket():
    _textured(rocket.build(), "body", closed=True)
    models.export_model(MODELS / "malpa/rocket/rocket.awd")


def bake_bike():
    atlas = Atlas(gear.bike())
    _parts(atlas, None)
    folder = MODELS / "malpa/dodatki/rower"
    as_picture(atlas.shaded()).save(writable(folder / "rower.jpg"), quality=95, subsampling=0)
    models.export_obj(folder / "rower.obj")


def bake_hits():
    for name, surfaces, pixels in (
        ("standard", effects.shock_ring(), effects.shock_ring_picture()),
        ("forward", effects.forward_wave(), effects.forward_wave_picture()),
        ("twirl", effects.whirlwind(), effects.whirlwind_picture()),
    ):
        path, material = _texture(f"hit-{name}", pixels)
        meshes.of_surfaces(name, surfaces, material)["materialPath"] = path
    models.export_model(MODELS / "boom/boom.awd")


def bake_explosion():
    _textured(effects.fireball(), "body")
    material = models.colour_material("ring", "#ffd860")
    meshes.of_surfaces("ring", effects.blast_ring(), material).location.z = 0.8
    models.export_model(MODELS / "malpa/rocket/explosion.awd")


def bake_lightning():
    material = models.colour_material("lightning", "#3858ff", additive=True)
    meshes.of_surfaces("lightning", effects.lightning(), material)
    models.export_model(MODELS / "parciples/lightining/lightining.awd")


def bake_direction_spell():
    _spell("dir", effects.direction_spell(), effects.direction_spell_picture())


def bake_twirl_spell():
    _spell("twirl", effects.twirl_spell(), effects.twirl_spell_picture())


def _spell(name, surfaces_by_mesh, pixels):
    material = models.texture_material(name, np.clip(pixels, 0, 1))
    for mesh, surfaces in surfaces_by_mesh.items():
        meshes.of_surfaces(mesh, surfaces, material)
    models.export_model(SPELLS / name / f"{name}.awd")


def _thief(figure, path):
    """The game keeps the gear of whichever file it reads last, so both hold the same."""
    _textured(figure, "body", closed=True)
    _textured(gear.helmet(), "kask")
    _textured(gear.parachute(), "spadochron")
    models.export_model(MODELS / path)


def _textured(figure, carrier, closed=False):
    """Adds the figure's meshes; the one called `carrier` names the texture file.

    A `closed` figure is made of closed pieces, whose openings lie inside other pieces, so its
    material is one-sided: the game then never draws the backs, which its fronts always hide.
    The gear is left two-sided, since a parachute's canopy and a helmet's rim show their insides.
    """
    atlas = Atlas(figure)
    path, material = _texture(figure.name, atlas.shaded())
    material.use_backface_culling = closed
    objects = _parts(atlas, material)
    if len(objects) == 1:
        objects[0].name = carrier
    next(mesh for mesh in objects if mesh.name == carrier)["materialPath"] = path


def _parts(atlas, material):
    parts, objects = atlas.figure.parts, []
    for part in parts:
        members = [part, *(other for other in parts if other.welded and other.parent == part.name)]
        pieces = [piece for member in members for piece in member.pieces]
        if pieces and not part.welded:
            own = models.colour_material(part.name, part.colour) if part.colour else material
            objects.append(
                meshes.joined(part.name, [atlas.mesh(p) for p in pieces], own, part.joint)
            )
    return objects


def _texture(name, pixels):
    """Writes the texture file. The material, with a thumbnail, shows until that has loaded."""
    path = f"textures/{name}.atf"
    write_atf(DEVICE / path, as_picture(pixels))
    return path, models.texture_material(name, np.clip(pixels[8::16, 8::16], 0, 1))

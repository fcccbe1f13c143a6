"""The game's cast for illustrations: smooth, with lit materials, posable. Runs inside Blender.

    girl = stage.heroine("laughing", hammer=3).place((0, 0, 0), heading=20)
    girl.pose(body=(-15, 0, 0), glowa=(0, 0, 25), lArm=(0, -70, 0))
    stage.monkey("dizzy", helmet=True).place((9, -4, 0)).pose(head=(0, 20, 0))

Figures stand on the origin and face -y, their left hand at +x. Heights: the heroine 11 (19 with
her hammer), a monkey 7, a gorilla 15. Expressions are the keys of `face.EXPRESSIONS`.

Joints:
    heroine          body, glowa (head), ogon (tail), rece (both arms), lArm, rArm,
                     mlot (the hammer's grip), nogi (both legs), lLeg, rLeg
    monkey, gorilla  body, head, lArm, rArm, lLeg, rLeg
    rocket           body, head (nose cone and fins), fire
"""

import hashlib
import os
from pathlib import Path

import bpy
import numpy as np
from PIL import Image

from art.common import models, palette, shapes
from art.common.paths import WORK, writable
from art.figures import gear, hammers, meshes
from art.figures import gorilla as gorilla_model
from art.figures import heroine as heroine_model
from art.figures import monkey as monkey_model
from art.figures import rocket as rocket_model
from art.figures.atlas import Atlas
from art.figures.paint import as_picture


class Actor:
    """`root` is an empty that carries the whole figure; `joints` has one for every joint."""

    def __init__(self, figure, variant=""):
        self.root = _empty(figure.name, None, (0, 0, 0))
        self.joints = {}
        self._rest = {None: np.zeros(3)}
        atlas = Atlas(figure, close_up=True)
        name = f"{figure.name} {variant}"
        image = bpy.data.images.get(name) or models.image(name, _colours(name, atlas))
        for part in figure.parts:
            self._rest[part.name] = np.array(part.joint, float)
            parent = self.joints.get(part.parent, self.root)
            joint = _empty(part.name, parent, self._rest[part.name] - self._rest[part.parent])
            self.joints[part.name] = joint
            for piece in part.pieces:
                _add_piece(joint, part, piece, atlas, image)

    def place(self, position, heading=0.0, scale=1.0, pitch=0.0, roll=0.0):
        """A positive heading turns the figure toward +x, a positive pitch tips it forward."""
        self.root.location = position
        self.root.rotation_euler = np.radians((pitch, roll, heading))
        self.root.scale = (scale, scale, scale)
        return self

    def pose(self, **angles):
        """Sets joints to (x, y, z) degrees: +x tips forward, +y leans to +x, +z turns to +x."""
        for name, degrees in angles.items():
            self.joints[name].rotation_euler = np.radians(degrees)
        return self

    def hold(self, other, joint, offset=(0, 0, 0)):
        """Hangs another actor on a joint."""
        other.root.parent = self.joints[joint]
        other.root.location = offset
        return self


def heroine(expression="brave", hammer=1):
    """`hammer` is a number from the store, or None for empty hands."""
    actor = Actor(heroine_model.build(expression), expression)
    return actor.hold(Actor(hammers.held(hammer)), "mlot") if hammer else actor


def hammer(number):
    """Upright, with the grip at the origin and the head, about 11 up, striking along y."""
    return Actor(hammers.displayed(number), "upright")


def monkey(expression="sly", helmet=False, parachute=False, bike=False):
    """A bike's tyres end 1.5 below the rider's feet."""
    actor = Actor(monkey_model.build(expression), expression)
    if helmet:
        actor.hold(Actor(gear.helmet()), "head", np.negative(monkey_model.NECK))
    if parachute:
        actor.hold(Actor(gear.parachute()), "body", np.negative(monkey_model.TORSO))
    if bike:
        Actor(gear.bike()).root.parent = actor.root
    return actor


def gorilla(expression="angry", parachute=False):
    actor = Actor(gorilla_model.build(expression), expression)
    if parachute:
        canopy = Actor(gear.parachute()).place((0, 0, 0), scale=2)
        actor.hold(canopy, "body", np.multiply(monkey_model.TORSO, -2))
    return actor


def rocket(expression="sly", colour=palette.RED):
    """The origin is the middle of the rocket."""
    return Actor(rocket_model.build(expression, colour), f"{expression} {colour}")


def _colours(name, atlas):
    """Painting takes seconds, so the result is kept for as long as the sources stay the same."""
    sources = [
        *sorted(Path(__file__).parent.glob("*.py")),
        Path(palette.__file__),
        Path(shapes.__file__),
    ]
    digest = hashlib.sha1(b"".join(source.read_bytes() for source in sources)).hexdigest()
    path = WORK / "figures" / digest[:12] / f"{name}.png"
    if not path.exists():
        partial = writable(path.with_suffix(f".{os.getpid()}.png"))
        as_picture(atlas.colours()).save(partial, compress_level=1)
        partial.replace(path)
    return np.asarray(Image.open(path), np.float32) / 255


def _empty(name, parent, position):
    empty = bpy.data.objects.new(name, None)
    bpy.context.scene.collection.objects.link(empty)
    empty.parent = parent
    empty.location = position
    return empty


def _add_piece(joint, part, piece, atlas, image):
    mesh = meshes.joined(part.name, [atlas.mesh(piece)], _material(image, piece), part.joint)
    mesh.parent = joint
    mesh.location = (0, 0, 0)
    mesh.data.polygons.foreach_set("use_smooth", [True] * len(mesh.data.polygons))
    mesh.modifiers.new("seams", "WELD").merge_threshold = 1e-4


def _material(image, piece):
    name = f"{image.name} {piece.gloss} {piece.glow}"
    if name in bpy.data.materials:
        return bpy.data.materials[name]
    material = models.colour_material(name, "#ffffff")
    texture = material.node_tree.nodes.new("ShaderNodeTexImage")
    texture.image = image
    inputs = models.shader(material).inputs
    for socket in ("Base Color", "Emission"):
        material.node_tree.links.new(texture.outputs["Color"], inputs[socket])
    inputs["Emission Strength"].default_value = piece.glow * 0.7
    inputs["Roughness"].default_value = 0.6 - 0.4 * piece.gloss
    inputs["Specular"].default_value = 0.12 + 0.4 * piece.gloss
    return material

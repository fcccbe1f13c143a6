"""Photographs posed models against a clear background. Runs inside Blender."""
import json
import math

import bpy
import numpy as np
from mathutils import Euler

from art.common import models
from art.common.paths import writable
from art.figures import stage
from art.pictures.poses import POSES

_VIEW = Euler((math.radians(80), 0, 0))
_MARGIN = 0.7  # model units round the figure, for its outline


def _sun(colour, strength, tilt, heading):
    light = bpy.data.lights.new("sun", "SUN")
    light.color, light.energy, light.angle = colour, strength, 0.35
    lamp = bpy.data.objects.new("sun", light)
    lamp.rotation_euler = (math.radians(tilt), 0, math.radians(heading))
    bpy.context.scene.collection.objects.link(lamp)


def _prepare(scene):
    _sun((1, 0.95, 0.84), 2.1, 52, -32)
    _sun((0.85, 0.95, 1), 3.2, 68, 140)
    scene.world = bpy.data.worlds.new("sky")
    scene.world.color = (0.58, 0.58, 0.66)
    scene.render.engine = "CYCLES"
    scene.cycles.samples = 40
    scene.cycles.use_denoising = False
    scene.cycles.max_bounces = 2
    scene.cycles.sample_clamp_indirect = 2
    scene.render.film_transparent = True
    scene.view_settings.view_transform = "Standard"


def _frame(scene, detail):
    """Fits an orthographic camera to the figure; returns its view's left, bottom, right and top."""
    bpy.context.view_layer.update()
    axes = np.array(_VIEW.to_matrix())
    meshes = [item for item in scene.objects if item.type == "MESH"]
    seen = (
        np.array(
            [item.matrix_world @ vertex.co for item in meshes for vertex in item.data.vertices]
        )
        @ axes
    )
    low = seen[:, :2].min(axis=0) - _MARGIN
    pixels = np.ceil((seen[:, :2].max(axis=0) + _MARGIN - low) * detail)
    high = low + pixels / detail
    camera = bpy.data.objects.new("camera", bpy.data.cameras.new("camera"))
    camera.data.type, camera.data.ortho_scale = "ORTHO", max(high - low)
    camera.rotation_euler, camera.location = _VIEW, axes @ (*(low + high) / 2, 50)
    scene.collection.objects.link(camera)
    scene.camera = camera
    scene.render.resolution_x, scene.render.resolution_y = map(int, pixels)
    return [*low, *high]


def shoot(folder, names):
    """Writes NAME.png for each pose, and NAME.json with its edges about the figure's origin."""
    for name in names:
        pose = POSES[name]
        models.clear_scene()
        scene = bpy.context.scene
        _prepare(scene)
        actor = getattr(stage, pose.model)(**pose.outfit)
        if "mlot" in actor.joints:
            # The hammer turns on its handle before it leans, and is a little short, to fit a frame.
            actor.joints["mlot"].rotation_mode = "ZXY"
            actor.joints["mlot"].scale = (0.85, 0.85, 0.85)
            for part in actor.joints["mlot"].children_recursive:
                part.visible_shadow = False  # it would fall across her face
        actor.place((0, 0, 0), pose.heading).pose(**pose.joints)
        writable(f"{folder}/{name}.json").write_text(json.dumps(_frame(scene, pose.detail)))
        scene.render.filepath = f"{folder}/{name}.png"
        bpy.ops.render.render(write_still=True)

"""Blender objects, materials and their export as the game's model files.

Models are built in Blender's axes: z up, facing -y, a character's right hand at -x.
"""

import shutil
import tempfile
from pathlib import Path

import bpy
import numpy as np

from art.common import palette


def clear_scene():
    bpy.ops.wm.read_factory_settings(use_empty=True)


def mesh_object(name, vertices, triangles, uvs=None, material=None):
    """A new object in the scene. `uvs` has a pair for each corner of each triangle, v upward."""
    mesh = bpy.data.meshes.new(name)
    mesh.from_pydata(np.asarray(vertices).tolist(), [], np.asarray(triangles).tolist())
    layer = mesh.uv_layers.new()
    if uvs is not None:
        layer.data.foreach_set("uv", np.asarray(uvs, np.float32).ravel())
    if material:
        mesh.materials.append(material)
    result = bpy.data.objects.new(name, mesh)
    bpy.context.scene.collection.objects.link(result)
    return result


def image(name, pixels):
    """A packed image of sRGB floats, rows from the top, with three or four channels."""
    height, width, channels = pixels.shape
    rgba = np.ones((height, width, 4), np.float32)
    rgba[..., :channels] = pixels[::-1]
    result = bpy.data.images.new(name, width, height, alpha=channels == 4)
    result.pixels.foreach_set(rgba.ravel())
    result.pack()
    return result


def colour_material(name, colour, additive=False):
    material = bpy.data.materials.new(name)
    material.use_nodes = True
    shader(material).inputs["Base Color"].default_value = (*palette.linear(colour), 1)
    if additive:
        material["blendMode"] = "add"
    return material


def texture_material(name, pixels):
    """A material whose picture is embedded on export; it blends if the picture has alpha."""
    material = colour_material(name, "#ffffff")
    texture = material.node_tree.nodes.new("ShaderNodeTexImage")
    texture.image = image(name, pixels)
    link = material.node_tree.links.new
    link(texture.outputs["Color"], shader(material).inputs["Base Color"])
    if pixels.shape[2] == 4:
        link(texture.outputs["Alpha"], shader(material).inputs["Alpha"])
        material.blend_method = "BLEND"
    return material


def shader(material):
    return material.node_tree.nodes["Principled BSDF"]


def export_model(path):
    """Writes the whole scene as an .awd file; custom properties become user data."""
    # The exporter of Blender 3.4 still uses an alias that NumPy 1.24 dropped.
    np.bool = bool
    Path(path).parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as folder:
        scratch = f"{folder}/model.glb"
        bpy.ops.export_scene.gltf(
            filepath=scratch,
            export_format="GLB",
            export_extras=True,
            export_normals=False,
            export_colors=False,
            export_animations=False,
        )
        shutil.copyfile(scratch, path)


def export_obj(path):
    """Writes the whole scene as an .obj file with UVs and no materials."""
    Path(path).parent.mkdir(parents=True, exist_ok=True)
    bpy.ops.wm.obj_export(filepath=str(path), export_normals=False, export_materials=False)

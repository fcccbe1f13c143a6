"""Turns surfaces and painted pieces into Blender objects."""

import numpy as np

from art.common import models


def joined(name, meshes, material, origin=(0, 0, 0)):
    """One object from (vertices, uvs, triangles) meshes, with its origin at `origin`."""
    starts = np.cumsum([0] + [len(vertices) for vertices, _, _ in meshes])
    vertices = np.vstack([mesh[0] for mesh in meshes]) - origin
    uvs = np.vstack([mesh[1] for mesh in meshes])
    triangles = np.vstack([mesh[2] + start for mesh, start in zip(meshes, starts)])
    result = models.mesh_object(name, vertices, triangles, uvs[triangles], material)
    result.location = origin
    return result


def of_surfaces(name, surfaces, material):
    """Each surface carries the material's whole picture."""
    return joined(name, [surface.mesh() for surface in surfaces], material)


def marker(name, position):
    """A speck that only its position matters for."""
    corners = [(0.01, 0, 0), (0, 0.01, 0), (0, 0, 0.01)]
    result = models.mesh_object(name, corners, [(0, 1, 2)])
    result.location = position
    return result

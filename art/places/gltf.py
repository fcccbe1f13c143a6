"""Writes a place's scenery as binary glTF."""

import io
import json
import struct

import numpy as np

from art.common.paths import writable

# The game multiplies a scenery file's units by 400 and mirrors x.
_TO_FILE = np.array([-1, 1, 1]) / 400
_FLOAT, _UNSIGNED_SHORT = 5126, 5123


class _Writer:
    def __init__(self):
        self.data = b""
        self.document = {"asset": {"version": "2.0"}}

    def add(self, kind, **entry):
        entries = self.document.setdefault(kind, [])
        entries.append(entry)
        return len(entries) - 1

    def view(self, data):
        index = self.add("bufferViews", buffer=0, byteOffset=len(self.data), byteLength=len(data))
        self.data += data + b"\0" * (-len(data) % 4)
        return index

    def vectors(self, values):
        values = values.astype("<f4")
        return self.add(
            "accessors",
            bufferView=self.view(values.tobytes()),
            componentType=_FLOAT,
            count=len(values),
            type=f"VEC{values.shape[1]}",
            min=values.min(0).tolist(),
            max=values.max(0).tolist(),
        )

    def mesh(self, name, model, material, pivot=np.zeros(3)):
        indices = model.faces[:, ::-1].astype("<u2")
        primitive = {
            "attributes": {
                "POSITION": self.vectors((model.points - pivot) * _TO_FILE),
                "TEXCOORD_0": self.vectors(model.uv),
            },
            "indices": self.add(
                "accessors",
                bufferView=self.view(indices.tobytes()),
                componentType=_UNSIGNED_SHORT,
                count=indices.size,
                type="SCALAR",
            ),
            "material": material,
        }
        mesh = self.add("meshes", name=name, primitives=[primitive])
        self.add("nodes", name=name, mesh=mesh, translation=(pivot * _TO_FILE + 0.0).tolist())

    def save(self, path):
        self.add("buffers", byteLength=len(self.data))
        self.document["scene"] = self.add("scenes", nodes=list(range(len(self.document["nodes"]))))
        text = json.dumps(self.document, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text
        chunks += struct.pack("<I4s", len(self.data), b"BIN\0") + self.data
        writable(path).write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks)


def write_scenery(path, scenery):
    writer = _Writer()
    picture = io.BytesIO()
    scenery.atlas.save(picture, "PNG", optimize=True)
    image = writer.add("images", bufferView=writer.view(picture.getvalue()), mimeType="image/png")
    surface = {"baseColorTexture": {"index": writer.add("textures", source=image)}}
    # The game keeps fog off materials of these two names.
    names = {True: "Props", False: "CaveMat" if scenery.place.settings.cave else "SunRay"}
    materials = {
        fogged: writer.add("materials", name=names[fogged], pbrMetallicRoughness=surface)
        for fogged in sorted({part.fogged for part in scenery.parts})
    }
    for part in scenery.parts:
        writer.mesh(part.name, part.model, materials[part.fogged], part.pivot)
    writer.mesh("teren", scenery.ground, writer.add("materials", name="Ground"))
    writer.save(path)

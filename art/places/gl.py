"""Off-screen OpenGL for the bake: shadow maps, brush strokes and pictures of a place."""

from contextlib import contextmanager
from functools import cache

import moderngl
import numpy as np

from art.places.shapes import unit

_VERTEX = """#version 330
uniform mat4 transform;
in vec3 position;
in vec4 paint;
out vec4 value;
out float depth;
void main() {
    gl_Position = transform * vec4(position, 1.0);
    value = paint;
    depth = gl_Position.w;
}"""

_FRAGMENTS = {
    "colour": "void main() { pixel = vec4(value.rgb * value.a, value.a); }",
    "texture": """uniform sampler2D picture;
        uniform vec3 fogColour;
        uniform vec2 fogRange;
        void main() {
            float fog = clamp((depth - fogRange.x) / (fogRange.y - fogRange.x), 0.0, 1.0);
            pixel = vec4(mix(texture(picture, value.xy).rgb, fogColour, fog), 1.0);
        }""",
}


@cache
def _context():
    context = moderngl.create_standalone_context(backend="egl")
    context.gc_mode = "auto"
    context.front_face = "cw"  # The game's axes are left-handed.
    return context


@cache
def _program(name):
    header = "#version 330\nin vec4 value; in float depth; out vec4 pixel;\n"
    return _context().program(vertex_shader=_VERTEX, fragment_shader=header + _FRAGMENTS[name])


def _draw(program, transform, points, paint, faces):
    context = _context()
    program["transform"].write(transform.T.astype("f4").tobytes())
    vertices = np.zeros((len(points), 7), "f4")
    vertices[:, :3] = points
    vertices[:, 3 : 3 + paint.shape[1]] = paint
    layout = [(context.buffer(vertices), "3f 4f", "position", "paint")]
    context.vertex_array(program, layout, context.buffer(faces.astype("u4").tobytes())).render()


def view_axes(forward):
    """Right, up and forward as rows."""
    forward = unit(forward)
    right = unit(np.cross((0, 1, 0), forward))
    return np.array([right, np.cross(forward, right), forward])


class Frame:
    """A smoothed picture being drawn. It starts clear."""

    def __init__(self, width, height):
        context = _context()
        self._size = (width, height)
        self._target = context.framebuffer(
            context.renderbuffer(self._size, samples=4),
            context.depth_renderbuffer(self._size, samples=4),
        )
        self._target.use()
        self._target.clear()

    def paint(self, uv, rgba, faces):
        """Blends flat triangles in the order given; (0, 0) is the top left corner."""
        _context().enable_only(moderngl.BLEND)
        _context().blend_func = moderngl.ONE, moderngl.ONE_MINUS_SRC_ALPHA
        points = np.column_stack([(uv * 2 - 1) * (1, -1), np.zeros(len(uv))])
        _draw(_program("colour"), np.eye(4), points, rgba, faces)

    def draw(self, transform, model, image, fog):
        """`fog` is (colour, near, far) or None."""
        _context().enable_only(moderngl.DEPTH_TEST | moderngl.CULL_FACE)
        texture = _context().texture(image.size, 3, image.convert("RGB").tobytes())
        texture.repeat_x = texture.repeat_y = False
        texture.use()
        program = _program("texture")
        colour, near, far = fog or ((0, 0, 0), 1e8, 2e8)
        program["fogColour"], program["fogRange"] = tuple(colour), (near, far)
        _draw(program, transform, model.points, model.uv, model.faces)

    def pixels(self):
        """Premultiplied RGBA in 0..1, top row first."""
        context = _context()
        resolved = context.framebuffer(context.renderbuffer(self._size))
        context.copy_framebuffer(resolved, self._target)
        data = np.frombuffer(resolved.read(components=4), np.uint8)
        return data.reshape(*self._size[::-1], 4)[::-1].astype(np.float32) / 255


def perspective(eye, target, degrees, aspect, near=20, far=6000):
    axes = view_axes(np.subtract(target, eye))
    view = np.eye(4)
    view[:3] = np.column_stack([axes, -axes @ eye])
    zoom = 1 / np.tan(np.radians(degrees) / 2)
    lens = np.diag([zoom / aspect, zoom, (far + near) / (far - near), 0])
    lens[2, 3], lens[3, 2] = -2 * far * near / (far - near), 1
    return lens @ view


@contextmanager
def shadow_caster(points, faces, reach, size):
    """Gives `lit(direction, targets)`: whether light from there gets past the triangles."""
    context = _context()
    depths = context.depth_texture((size, size))
    target = context.framebuffer(depth_attachment=depths)

    def lit(direction, targets):
        transform = np.eye(4)
        transform[:3, :3] = view_axes(-np.asarray(direction)) / reach
        target.use()
        target.clear()
        context.enable_only(moderngl.DEPTH_TEST)
        _draw(_program("colour"), transform, points, points, faces)
        nearest = np.frombuffer(depths.read(), "f4").reshape(size, size)
        x, y, depth = (transform[:3, :3].astype("f4") @ targets.T) * 0.5 + 0.5
        column, row = (np.clip((v * size).astype(np.int32), 0, size - 1) for v in (x, y))
        return depth < nearest[row, column] + 1.5 / size

    yield lit

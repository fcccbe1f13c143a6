/*
 * Wraps the current OpenGL ES 3.0 context: it picks features by the renderer, remembers the blend
 * and depth state, and brackets each frame. beginFrame() clears the window or the multisample
 * buffer, setState() switches state between draws, and endFrame() resolves the samples into the
 * window. Only one device can exist at a time, and the context has to be current before it is
 * made.
 */
#include "gpu/Device.h"

#include "base/Error.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace gpu {
namespace {

Device* currentDevice = nullptr;
std::uint32_t devicesMade = 0;

std::string_view driverText(GLenum name) {
  // Null without a context; the empty text then makes the constructor throw.
  const GLubyte* text = glGetString(name);
  return text != nullptr ? reinterpret_cast<const char*>(text) : "";
}

bool mentions(std::string_view text, std::string_view word) {
  return text.find(word) != std::string_view::npos;
}

/// Whether a space-separated list of extensions holds exactly this one, wherever it stands.
bool listsExtension(std::string_view extensions, std::string_view name) {
  while (!extensions.empty()) {
    const std::size_t end = std::min(extensions.find(' '), extensions.size());
    if (extensions.substr(0, end) == name) {
      return true;
    }
    // After the last word `end` equals the size, so the clamp removes just what is left and the
    // loop ends.
    extensions.remove_prefix(std::min(end + 1, extensions.size()));
  }
  return false;
}

int driverNumber(GLenum name) {
  GLint value = 0;
  glGetIntegerv(name, &value);
  return value;
}

void setEnabled(GLenum capability, bool enabled) {
  if (enabled) {
    glEnable(capability);
  } else {
    glDisable(capability);
  }
}

void applyBlend(Blend blend) {
  setEnabled(GL_BLEND, blend != Blend::Opaque);
  switch (blend) {
  case Blend::Opaque:
    break;
  case Blend::Alpha:
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    break;
  case Blend::Premultiplied:
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    break;
  case Blend::Add:
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    break;
  case Blend::Screen:
    // Source plus destination times (1 - source): 0.5 over 0.5 gives 0.75, and the sum never
    // passes 1.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
    break;
  case Blend::Erase:
    // Adds no colour and only fades what is there: a source alpha of 0.25 leaves 0.75 of it.
    glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    break;
  }
}

void applyDepth(Depth depth) {
  // OpenGL writes no depth while the test is disabled, so Off neither tests nor writes.
  setEnabled(GL_DEPTH_TEST, depth != Depth::Off);
  glDepthMask(depth == Depth::TestAndWrite ? GL_TRUE : GL_FALSE);
}

void attach(const Handle& renderbuffer, GLenum attachment, GLenum format, int samples, Size size) {
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer.name());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.width, size.height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer.name());
}

} // namespace

Device::Device(Size screen) : _size(screen), _id(++devicesMade) {
  if (currentDevice != nullptr) {
    throw base::Error("There is a GPU device already");
  }
  const std::string_view renderer = driverText(GL_RENDERER);
  if (renderer.empty()) {
    throw base::Error("There is no OpenGL ES 3.0 context");
  }
  constexpr std::array softwareRenderers{"llvmpipe", "softpipe", "SwiftShader", "Software"};
  _software = std::ranges::any_of(softwareRenderers,
                                  [&](const char* name) { return mentions(renderer, name); });
  // A software renderer counts as having no compressed textures, even if it lists the extension.
  _compressedTextures =
      !_software && listsExtension(driverText(GL_EXTENSIONS), "GL_EXT_texture_compression_s3tc");

  glDisable(GL_DITHER);
  glDepthFunc(GL_LEQUAL);
  glClearColor(0, 0, 0, 1);
  applyDepth(_state.depth);
  // Registered last, so a constructor that throws leaves no current device behind.
  currentDevice = this;
}

Device::~Device() {
  // Released here, while this device is still the current one; as a plain member it would go only
  // after the line below.
  _multisample.reset();
  currentDevice = nullptr;
}

Device* Device::current() {
  return currentDevice;
}

void Device::setAntialiasing(int samples) {
  // Asking for 8 where the driver allows 4 gives 4; a software renderer gets none.
  _samples = _software ? 0 : std::min(samples, driverNumber(GL_MAX_SAMPLES));
  rebuildMultisampleTarget();
}

void Device::rebuildMultisampleTarget() {
  _multisample.reset();
  if (_samples < 2) {
    return;
  }
  // Samples can only be resolved into a buffer of the very same format.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // The query answers for the bound framebuffer, which is why the window's is bound first.
  const GLenum windowFormat = driverNumber(GL_ALPHA_BITS) > 0 ? GL_RGBA8 : GL_RGB8;

  MultisampleTarget target;
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer.name());
  attach(target.color, GL_COLOR_ATTACHMENT0, windowFormat, _samples, _size);
  attach(target.depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, _samples, _size);
  // An incomplete target is dropped, and beginFrame() then draws straight into the window.
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
    _multisample = std::move(target);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Device::beginFrame() {
  _counters = {};
  if (!_drawing) {
    return;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, _multisample ? _multisample->framebuffer.name() : 0);
  glViewport(0, 0, _size.width, _size.height);
  // The depth mask guards clearing too.
  _state = {.depth = Depth::TestAndWrite};
  // Applied without comparing, so that OpenGL and `_state` agree at the start of the frame
  // whatever came before.
  applyBlend(_state.blend);
  applyDepth(_state.depth);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Device::endFrame() {
  if (!_drawing || !_multisample) {
    return;
  }
  // Only the drawing side changes: the multisample buffer has to be still bound for reading, as
  // beginFrame() left it. Resolving needs equal rectangles on both sides.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, _size.width, _size.height, 0, 0, _size.width, _size.height,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Device::startPainting() {
  if (_software) {
    // Hands over the queued commands without waiting for them, unlike glFinish() in finish().
    glFlush();
  }
}

void Device::finish() {
  if (_drawing) {
    glFinish();
  }
}

runtime::Bitmap Device::readScreen() {
  runtime::Bitmap shot(_size.width, _size.height);
  // Reads the bound framebuffer, so this belongs after endFrame(): a multisampled one cannot be
  // read directly. OpenGL starts with the bottom row, hence the flip.
  glReadPixels(0, 0, _size.width, _size.height, GL_RGBA, GL_UNSIGNED_BYTE, shot.pixels().data());
  shot.flipVertically();
  for (runtime::Pixel& pixel : shot.pixels()) {
    pixel.a = 255;
  }
  return shot;
}

void Device::setState(const DrawState& state) {
  // Only differences reach OpenGL, so blending or depth changed behind this method's back would
  // make `_state` wrong until the next beginFrame().
  if (state.blend != _state.blend) {
    applyBlend(state.blend);
  }
  if (state.depth != _state.depth) {
    applyDepth(state.depth);
  }
  _state = state;
}

void Device::countDraw(std::size_t triangles) {
  // Adds up over one frame; beginFrame() resets the counters even when drawing is off.
  ++_counters.drawCalls;
  _counters.triangles += triangles;
}

bool drawing() {
  return currentDevice != nullptr && currentDevice->isDrawing();
}

} // namespace gpu

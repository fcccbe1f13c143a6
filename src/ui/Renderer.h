#pragma once

#include "gpu/Program.h"
#include "gpu/Texture.h"
#include "gpu/TriangleBuffer.h"
#include "ui/Node.h"

#include <array>
#include <memory>
#include <optional>

namespace ui {

class Stage;
class Texture;

/// Draws a display tree. Neighbours that need the same state share a draw call, and since a
/// software renderer pays by the pixel, it blends only what is see-through and skips what cannot be
/// seen.
class Renderer : private Visitor {
public:
  Renderer();

  /// Has the driver compile in advance the drawing of what nearly every page shows: an opaque
  /// picture, and see-through ones whose sizes are and are not powers of two. A software renderer
  /// compiles each of these when it first meets it, for 50 ms or more on a machine's first run, and
  /// would hold up the first page's first frame. Nothing is painted. The first stage drawn on this
  /// device takes the renderer over; without a device that draws, this does nothing.
  static void prepare();
  /// The prepared renderer, or a new one.
  static std::unique_ptr<Renderer> make();

  void draw(Stage& stage);

private:
  enum class Shader { Flat, Copy, Tinted };

  struct Vertex {
    glm::vec2 position;
    glm::vec2 uv;
    /// Multiplied by its alpha.
    std::array<std::uint8_t, 4> color;
  };

  struct State {
    Shader shader = Shader::Flat;
    gpu::Blend blend = gpu::Blend::Opaque;
    gpu::Texture* texture = nullptr;
    bool smooth = true;

    bool operator==(const State&) const = default;
  };

  struct Batch {
    State state;
    std::size_t quads = 0;
  };

  void visit(Image& image, const Placement& placement) override;
  void visit(Label& label, const Placement& placement) override;
  void addQuad(const Texture& texture, const Rect& area, const Placement& placement, bool smooth);
  void upload();
  void drawBatches();
  const gpu::Program& program(Shader shader);

  Rect _screen;
  std::vector<Vertex> _vertices;
  std::vector<Batch> _batches;
  gpu::TriangleBuffer _buffer;
  std::size_t _indexedQuads = 0;
  std::array<std::optional<gpu::Program>, 3> _programs;
};

} // namespace ui

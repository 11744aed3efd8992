/*
 * Paints the surveyed graphics into batches on the CPU, then uploads these and draws them with one
 * call per batch. Both ways in, for the screen and for a canvas in the world, take a survey, call
 * Paint and end in Submit with a matrix from pixels to clip space. The survey, batches and glyph
 * atlas are shared between them and overwritten by each draw, except that the atlas keeps its
 * glyphs until it overflows.
 */
#include "engine/ui/drawing/ui_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/host/application.h"
#include "engine/render/gpu/gl_state.h"
#include "engine/render/texture.h"
#include "engine/ui/drawing/painter.h"

namespace qv {
namespace {

// Indexed by Brush::Kind, so the order must follow Flat, Shape, Picture, Glyph.
constexpr std::array<std::string_view, 4> kBrushDefines{"", "#define SHAPE", "#define SHAPE\n#define PICTURE",
                                                        "#define GLYPH"};
constexpr float kFaintestDrawn = 0.5f / 255;
constexpr Rect kEverywhere{Vec2(-1e6f), Vec2(1e6f)};

// Text and blurs may reach beyond their rectangles, but not far.
bool MayShow(const Surveyed& item) {
  constexpr float kReach = 100;  // units
  const Rect own = item.node->LocalRect();
  const Affine& toScreen = item.node->toScreen;
  // The scale test comes before the area test, so a node shrunk to almost nothing is dropped
  // wherever it lies.
  return item.alpha > kFaintestDrawn && toScreen.Scale() > 1e-4f &&
         toScreen.Around({own.min - kReach, own.max + kReach}).Overlaps(item.clip);
}

}  // namespace

UiRenderer::UiRenderer() {
  glBindVertexArray(vertexArray.Name());
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
  // The vertex array remembers this binding, which is why Upload need not bind the index buffer
  // again.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Name());
  // Attributes span neighbouring fields: position with uv, corner with cutDepth, and radius with
  // borderWidth and sharpness. Reordering the floats of UiVertex would silently feed the shader
  // wrong values.
  SetAttribute(0, 4, GL_FLOAT, sizeof(UiVertex), offsetof(UiVertex, position));
  SetAttribute(1, 3, GL_FLOAT, sizeof(UiVertex), offsetof(UiVertex, corner));
  SetAttribute(2, 3, GL_FLOAT, sizeof(UiVertex), offsetof(UiVertex, radius));
  SetAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(UiVertex), offsetof(UiVertex, color));
  SetAttribute(4, 4, GL_UNSIGNED_BYTE, sizeof(UiVertex), offsetof(UiVertex, borderColor));

  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, atlasTexture.Name());
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, GlyphAtlas::kSide, GlyphAtlas::kSide);
  // The default filter expects mipmaps, and with the single level allocated here the texture would
  // be incomplete without this.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void UiRenderer::DrawScreen() {
  survey.TakeOfScreen();
  Paint(true);
  for (GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST}) glDisable(capability);
  glEnable(GL_BLEND);
  // Colours are premultiplied, so the source is added as it is.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  const Vec2 screen = App().screenSize;
  Submit(glm::ortho(0.f, screen.x, 0.f, screen.y));
}

void UiRenderer::DrawInWorld(const UiRect& root, const Mat4& unitsToClip, float pixelsPerUnit) {
  // The canvas is laid out in pixels at a stepped scale and shrunk again by 1 / scale in the
  // matrix. At a scale of 50, a point at 2 units is painted at 100 and returns to 2 before
  // unitsToClip applies. The step therefore affects only how finely things are painted, not their
  // size.
  const float scale = SteppedScale(pixelsPerUnit);
  UiNode::BeginPass();
  UiNode& node = UiNode::Resolved(root);
  node.toScreen = Affine::Scaling(scale);
  survey.TakeOf(node, kEverywhere);
  Paint(false);
  Submit(glm::scale(unitsToClip, Vec3(1 / scale)));
}

// An atlas that overflows is emptied and everything painted once more, since batches painted
// before the clearing would point at places that no longer hold their glyphs. There is no third
// attempt: whatever the second yields is drawn.
void UiRenderer::Paint(bool onScreen) {
  PaintGraphics(onScreen);
  if (!atlas.Overflowed()) return;
  atlas.Clear();
  PaintGraphics(onScreen);
}

void UiRenderer::PaintGraphics(bool onScreen) {
  batches.Clear();
  for (const Surveyed& item : survey.Items()) {
    for (const Graphic* graphic : item.node->parts.graphics) {
      if (!graphic->Enabled() || !MayShow(item)) continue;
      Painter painter(batches, atlas, {item.node->toScreen, item.clip, item.canvasScale, onScreen});
      graphic->Paint(painter, item.node->LocalRect(), graphic->PressTint() * kWhite.WithAlpha(item.alpha));
    }
  }
}

void UiRenderer::Submit(const Mat4& pixelsToClip) {
  if (batches.Batches().empty()) return;
  Upload();
  // In bytes, as glDrawElements wants it. It advances even when a batch is skipped for want of its
  // shader, or later batches would read the wrong indices.
  size_t offset = 0;
  for (const UiBatches::Batch& batch : batches.Batches()) {
    const int count = int(batch.indices.size());
    if (Use(batch.brush, pixelsToClip)) {
      glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<void*>(offset));
      CountDraw(count / 3);
    }
    offset += count * sizeof(uint32_t);
  }
}

void UiRenderer::Upload() {
  indices.clear();
  for (const UiBatches::Batch& batch : batches.Batches()) {
    indices.insert(indices.end(), batch.indices.begin(), batch.indices.end());
  }
  // Must be bound before the index data is sent, for GL_ELEMENT_ARRAY_BUFFER refers to the buffer
  // of the current vertex array.
  glBindVertexArray(vertexArray.Name());
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
  glBufferData(GL_ARRAY_BUFFER, batches.Vertices().size_bytes(), batches.Vertices().data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STREAM_DRAW);
}

void UiRenderer::BindAtlas() {
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, atlasTexture.Name());
  // Glyphs added while painting are uploaded here, just before the first batch that needs them;
  // later glyph batches of the same draw find nothing fresh.
  const std::vector<GlyphAtlas::Fresh> fresh = atlas.TakeFresh();
  if (fresh.empty()) return;
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);  // a glyph's rows are as wide as it is
  for (const GlyphAtlas::Fresh& glyph : fresh) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, glyph.place.x, glyph.place.y, glyph.size.x, glyph.size.y, GL_RED,
                    GL_UNSIGNED_BYTE, glyph.coverage.data());
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

bool UiRenderer::Use(const Brush& brush, const Mat4& pixelsToClip) {
  if (brush.texture) brush.texture->Bind(0);
  if (brush.kind == Brush::Kind::Glyph) BindAtlas();
  std::optional<ShaderProgram>& program = programs[size_t(brush.kind)];
  // Each variant is created when a brush of its kind first comes up, and kept from then on.
  if (!program) program.emplace("ui", kBrushDefines[size_t(brush.kind)]);
  if (!program->Use()) return false;
  glUniformMatrix4fv(program->Uniform("pixelsToClip"), 1, GL_FALSE, &pixelsToClip[0][0]);
  return true;
}

}  // namespace qv

/*
 * Holds what drawing canvases needs from one draw to the next: the survey, the glyph atlas, the
 * batches, a shader for each kind of brush and the GL objects.
 */
#pragma once

#include <optional>

#include "engine/render/gpu/gl_object.h"
#include "engine/render/shader_program.h"
#include "engine/text/glyph_atlas.h"
#include "engine/ui/drawing/ui_batches.h"
#include "engine/ui/survey.h"

namespace qv {

// Draws canvases. A service, first asked for with the GL context current.
class UiRenderer {
 public:
  UiRenderer();

  void DrawScreen();
  void DrawInWorld(const UiRect& root, const Mat4& unitsToClip, float pixelsPerUnit);

 private:
  void Paint(bool onScreen);
  void PaintGraphics(bool onScreen);
  void Submit(const Mat4& pixelsToClip);
  void Upload();
  void BindAtlas();
  bool Use(const Brush& brush, const Mat4& pixelsToClip);

  Survey survey;
  GlyphAtlas atlas;
  UiBatches batches;
  // Empty until Use first meets the kind.
  std::array<std::optional<ShaderProgram>, 4> programs;  // by the brush's kind
  GlObject vertexArray{GlObject::Kind::VertexArray};
  GlObject vertexBuffer{GlObject::Kind::Buffer};
  GlObject indexBuffer{GlObject::Kind::Buffer};
  GlObject atlasTexture{GlObject::Kind::Texture};
  // All batches' indices in a row, as uploaded; a member so that its memory is reused.
  std::vector<uint32_t> indices;
};

}  // namespace qv

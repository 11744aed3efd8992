/*
 * Paints a view from a list of items and a set of lamps. The public methods fill these, and Paint
 * sorts and draws them: opaque things, then the backdrop and sky beneath, then blended things on
 * top. Both are emptied at the end, so that the next view starts afresh. DrawStage gathers
 * neighbouring quads into the shared batch while keeping the drawing order.
 */
#include "engine/render/passes/scene_painter.h"

#include "engine/render/gpu/gl_state.h"
#include "engine/render/passes/mesh_pass.h"
#include "engine/render/passes/sky_pass.h"
#include "engine/render/quad_batch.h"

namespace qv {
namespace {

constexpr float kPortraitNearClip = 0.1f;

// The scissor and the depth mask also govern glClear, so they are set before it. Alpha starts at
// 0, meaning that nothing covers the pixel yet.
void BeginOpaque() {
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glPolygonOffset(-1, -2);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void BeginBlending(GLenum source, GLenum destination) {
  glDepthMask(GL_FALSE);
  // Mesh draws may have left culling and the polygon offset on.
  glDisable(GL_CULL_FACE);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glEnable(GL_BLEND);
  glBlendFunc(source, destination);
}

// Where the target's alpha is 0.7, the source adds 0.3 of itself. What is drawn first therefore
// stays in front.
void BlendUnder() { BeginBlending(GL_ONE_MINUS_DST_ALPHA, GL_ONE); }

void BlendOver() { BeginBlending(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); }

// Leaves GL as a pass that draws flat on the screen expects it.
void Finish() {
  BlendOver();
  glDisable(GL_DEPTH_TEST);
  glBindVertexArray(0);
}

bool WritesDepth(const DrawItem& item) { return item.material && item.material->writesDepth; }

}  // namespace

void ScenePainter::PaintWorld(const View& view, const Quality& quality) {
  list.AddWorld(view, quality);
  lamps.AddWorld(view, quality.lampsInView);
  const Environment* environment = Environment::Current();
  Paint(view, environment ? environment->atmosphere : Atmosphere{}, quality, true);
}

void ScenePainter::PaintDepth(const View& view, const Quality& quality) {
  list.AddWorld(view, quality);
  viewBlock.Bind(view, {});
  BeginOpaque();
  // Needs no sorting: blending is off, so the depth test decides what shows.
  list.ForEach(Stage::Opaque, [&](const DrawItem& item) { DrawMeshDepth(item, view, quality); });
  list.ForEach(Stage::Blended, [&](const DrawItem& item) {
    if (WritesDepth(item)) DrawMeshDepth(item, view, quality);
  });
  Finish();
  list.Clear();
}

void ScenePainter::PaintPortrait(const Portrait& portrait, IVec2 size) {
  const View view(portrait.eye, LookRotation(portrait.lookAt - portrait.eye),
                  {portrait.fieldOfView, kPortraitNearClip, portrait.farClip}, size);
  for (const Portrait::Piece& piece : portrait.pieces) {
    Mat4 placement = piece.placement;
    // Moves the piece into the eye's space, as the view expects. The 0 leaves w alone.
    placement[3] -= Vec4(portrait.eye, 0);
    list.AddMesh(view, {piece.mesh.get(), piece.material.get(), &piece.lamps, placement});
  }
  // Uses the default quality, not the player's setting. No lamps were added, so only the
  // atmosphere and the pieces' own circuits light it.
  Paint(view, portrait.atmosphere, Quality::OfLevel(Renderer::Options{}.quality), portrait.sky);
}

void ScenePainter::Paint(const View& view, const Atmosphere& atmosphere, const Quality& quality, bool sky) {
  list.Sort();
  viewBlock.Bind(view, atmosphere);
  BeginOpaque();
  DrawStage(Stage::Opaque, view, quality);
  BlendUnder();
  DrawStage(Stage::Backdrop, view, quality);
  if (sky) DrawSky(atmosphere, quality);
  BlendOver();
  DrawStage(Stage::Blended, view, quality);
  Finish();
  list.Clear();
  lamps.Clear();
}

void ScenePainter::DrawStage(Stage stage, const View& view, const Quality& quality) const {
  const Material* batched = nullptr;  // of the quads that wait in the shared batch
  const auto drawBatch = [&] {
    if (!batched) return;
    QuadBatch::Shared().Draw(*batched);
    batched = nullptr;
    BlendOver();
  };
  list.ForEach(stage, [&](const DrawItem& item) {
    const Material* quads = item.drawable ? item.drawable->QuadMaterial() : nullptr;
    // Flushes before the depth mask changes for the new item. Items with quad materials A, A, B
    // make two draws, and a mesh between them also ends a batch.
    if (quads != batched) drawBatch();
    if (stage == Stage::Blended) glDepthMask(WritesDepth(item));
    if (quads) {
      if (!batched) BlendOver();
      batched = quads;
      return item.drawable->AddQuads(view);
    }
    if (!item.drawable) return DrawMesh(item, view, quality, lamps);
    // Gives the drawable a known state, and restores it afterwards for the next item, which sets
    // no blending of its own.
    BlendOver();
    item.drawable->Draw(view);
    BlendOver();
  });
  // The last batch has no later item to flush it.
  drawBatch();
}

}  // namespace qv

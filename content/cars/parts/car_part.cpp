/*
 * Registers a part from one model function in two forms: a piece, which is the built mesh with its
 * material, and a Template whose object draws that same piece. The Template fetches the piece
 * through its path, so objects in the scene and portraits draw from one source.
 */
#include "content/cars/parts/car_part.h"

#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"

namespace qv {
namespace {

// Derived from the part's own path, so a caller needs to know just that one.
std::string PiecePath(const std::string& path) { return path + "/Piece"; }

}  // namespace

Material PaintMaterial(Color color) {
  return {.name = "Paint", .shading = Shading::Glossy, .color = color, .smoothness = 1, .metallic = 0.2f};
}

void AddPart(const std::string& path, const std::string& name, const std::string& materialPath,
             const std::function<MeshBuilder()>& model, float visibleTo, int minQuality) {
  Resources::Add<Portrait::Piece>(PiecePath(path), [=] {
    return Portrait::Piece{model().Build(), Resources::Load<Material>(materialPath)};
  });
  Resources::Add<Template>(path, [=] {
    // The piece is captured when the Template is made, so objects made from it neither load nor
    // build it again.
    return Template{name, [piece = PartPiece(path), visibleTo, minQuality](Object& root) {
                      auto& renderer = root.Add<MeshRenderer>(piece.mesh, piece.material);
                      renderer.visibleTo = visibleTo;
                      renderer.minQuality = minQuality;
                    }};
  });
}

// Returns a copy, so a portrait may swap the material without changing the registered piece.
Portrait::Piece PartPiece(const std::string& path) { return *Resources::Load<Portrait::Piece>(PiecePath(path)); }

Portrait StudioPortrait(Vec3 eye, Vec3 lookAt) {
  return {.atmosphere = {.zenith = Color::Hex(0x9AA6BC),
                         .horizon = Color::Hex(0x707A8C),
                         .ground = Color::Hex(0x4A4E58),
                         .towardsSun = {0.55f, 0.7f, 0.45f},
                         .sunColor = kWhite,
                         .fogDensity = 0,
                         .studioLights = 0.6f},
          .eye = eye,
          .lookAt = lookAt};
}

void AddPortraitSprite(std::string path, IVec2 size, const std::function<Portrait()>& compose) {
  // The function is captured by value, because the reference may not outlive this call.
  Resources::Add<Sprite>(std::move(path), [=] { return Sprite{PortraitTexture(size, compose)}; });
}

}  // namespace qv

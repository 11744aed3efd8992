/*
 * Pairs meshes with materials in slots, measures them together and is on the roster while enabled.
 * Bounds are worked out anew at each call, so changes to the slots show at once.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/roster.h"

namespace qv {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
    : slots{{std::move(mesh), std::move(material)}} {}

Material& MeshRenderer::OwnMaterial(int slot) {
  std::shared_ptr<Material>& material = slots.at(slot).material;
  ownMaterials.resize(slots.size());
  // A slot is copied again only when its material has been replaced since. An empty one gets a
  // default material.
  if (!material || material != ownMaterials[slot]) {
    material = ownMaterials[slot] = std::make_shared<Material>(material ? *material : Material{});
  }
  return *material;
}

Bounds MeshRenderer::LocalBounds() const {
  Bounds bounds;
  for (const Slot& slot : slots) {
    if (slot.mesh) bounds.Include(slot.mesh->LocalBounds());
  }
  return bounds;
}

Bounds MeshRenderer::WorldBounds() const { return LocalBounds().Transformed(Owner().WorldMatrix()); }

void MeshRenderer::OnEnable() { Roster<MeshRenderer>::Join(*this); }

void MeshRenderer::OnDisable() { Roster<MeshRenderer>::Leave(*this); }

}  // namespace qv

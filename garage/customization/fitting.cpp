/*
 * Puts models and materials from the catalogues onto a car, takes models off and paints them.
 * Paths go through Require, which throws a DataError if nothing is registered there, so the
 * callers can use the result without a check.
 */
#include "garage/customization/fitting.h"

#include <fmt/core.h>

#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "garage/catalogues/vehicles_colors_manager.h"

namespace qv::Fitting {
namespace {

template <class T>
std::shared_ptr<T> Require(std::string_view path) {
  auto resource = Resources::Load<T>(path);
  if (!resource) throw DataError(fmt::format("[Garage] A catalogue names \"{}\", which is not registered", path));
  return resource;
}

}  // namespace

Object& Fit(std::string_view templatePath, Object& parent, Vec3 localPosition) {
  return Instantiate(*Require<Template>(templatePath), parent, localPosition);
}

void TakeOff(Object* model) {
  // Null is accepted, so callers may pass a part that was never fitted.
  if (!model) return;
  model->SetActive(false);
  model->Destroy();
}

void SetMaterial(MeshRenderer& renderer, std::string_view materialPath) {
  renderer.slots.at(0).material = Require<Material>(materialPath);
}

void Paint(Object& model, int colorID) {
  const Color color = VehiclesColorsManager::Instance()->GetColorByID(colorID).color;
  // Reaches each slot of each renderer found, whereas SetMaterial changes slot 0 alone.
  for (MeshRenderer* renderer : model.GetAllInChildren<MeshRenderer>()) {
    for (int slot = 0; slot < std::ssize(renderer->slots); ++slot) renderer->OwnMaterial(slot).color = color;
  }
}

}  // namespace qv::Fitting

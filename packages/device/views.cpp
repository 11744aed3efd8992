/*
 * Swaps the view in a slot, destroying the old one before its successor is built.
 */
#include "packages/device/views.h"

namespace qv {

void OpenDeviceView(Ref<Object>& slot, const Template& view) {
  if (slot) slot->Destroy();
  slot = Instantiate(view);
  Scenes::KeepAcrossLoads(*slot);
}

}  // namespace qv

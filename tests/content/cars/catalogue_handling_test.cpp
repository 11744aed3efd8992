/*
 * Enters twelve catalogue cars in the shared handling suite, each with its own range of seconds
 * for reaching 100, from 7 to 10 for the hatchback down to 2 to 2.6 for the hypercar.
 */
#include "content/content.h"
#include "engine/scene/resources.h"
#include "tests/support/handling_suite.h"

namespace qv {
namespace {

CarOnTest FromCatalogue(const std::string& kind, Vec2 secondsTo100) {
  // The suite's values are built before any test runs, so the car is only described here. Content
  // is registered and the template loaded when the maker is called, which is why it keeps its own
  // copy of the name.
  const auto make = [kind]() -> CarController& {
    RegisterContent();
    return *Instantiate(*Resources::Load<Template>("Cars/" + kind)).Get<CarController>();
  };
  return {kind, make, secondsTo100};
}

INSTANTIATE_TEST_SUITE_P(Catalogue, Handling,
                         testing::Values(FromCatalogue("hatchback", {7, 10}), FromCatalogue("saloon", {5.5f, 7}),
                                         FromCatalogue("estate", {4.5f, 6}), FromCatalogue("pickup", {5, 7}),
                                         FromCatalogue("suv", {4, 5.5f}), FromCatalogue("roadster", {4, 5.5f}),
                                         FromCatalogue("classic", {4, 5}), FromCatalogue("muscle", {4, 5}),
                                         FromCatalogue("coupe", {3.3f, 4.5f}), FromCatalogue("electric", {2.6f, 3.6f}),
                                         FromCatalogue("supercar", {2.4f, 3.2f}), FromCatalogue("hypercar", {2, 2.6f})),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace qv

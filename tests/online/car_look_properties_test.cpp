/*
 * Writes a car's look into room properties and reads it back, first whole and then with some
 * entries spoilt, to show that a bad entry costs only its own field.
 */
#include "online/car_look_properties.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(CarLookProperties, CarryTheWholeLookAndFallBackOnWhatIsUnfit) {
  const CarLook look{.wheels = {11, 12, 13, 14, 15, 17},
                     .paint = {{21, 22}, {1}, 23, 24, 0.25f, 0.26f},
                     .spoiler = {31, 32},
                     .plate = {"ADA 1", 41},
                     .suspension = {1, 2, 3, 4, 5, 6, 7, 8},
                     .neon = {51, 52},
                     .flag = {61, 62}};
  Properties properties;
  WriteLook(look, properties);
  EXPECT_EQ(ReadLook(properties, {}), look);

  // Text for a number, a single number for a list, not a number, a number for text, and an empty
  // value.
  properties.Apply({{"3", "twelve"}, {"9", 21}, {"10", NAN}, {"18", 5}, {"31", {}}});
  // Starts from the full look, so every field not reset below must survive its spoilt neighbours.
  CarLook expected = look;
  const CarLook plain;
  expected.wheels.rimID = plain.wheels.rimID;
  expected.paint.bodyPartColorID = plain.paint.bodyPartColorID;
  expected.paint.materialSmoothness = plain.paint.materialSmoothness;
  expected.plate.text = plain.plate.text;
  expected.flag.position = plain.flag.position;
  EXPECT_EQ(ReadLook(properties, plain), expected);
}

}  // namespace
}  // namespace qv

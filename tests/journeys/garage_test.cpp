/*
 * Plays through the garage as a player would, tapping widgets by name through a pilot, and checks
 * what the scene, the purse and a relaunched game then hold. The fixture's helpers turn a visit
 * into short steps: start with a set amount of gold, open a screen, choose an option, read its
 * price. Scene objects give the expected and actual values, while most actions go through the
 * interface. Many tests share one pattern: try something, leave, see that it was dropped, buy it,
 * then call LaunchToHome and StartOnEmptyRoad to see that it was kept. Others measure layout,
 * speed, memory or the camera.
 */
#include <malloc.h>

#include <chrono>

#include "app/economy/currency.h"
#include "app/home/main_scene_promotion_view.h"
#include "app/player_vehicles_manager.h"
#include "app/settings/settings_manager.h"
#include "app/ui/ui_manager.h"
#include "content/workshops/workshops.h"
#include "engine/core/strings.h"
#include "engine/host/application.h"
#include "engine/scene/resources.h"
#include "engine/store/prefs.h"
#include "engine/ui/canvas.h"
#include "garage/catalogues/characters_customization_data.h"
#include "garage/customization/vehicle_customizations_controller.h"
#include "garage/driver/character_customizer.h"
#include "garage/screens/car_selection_menu.h"
#include "garage/showroom/body_kit_changer.h"
#include "garage/showroom/garage_camera.h"
#include "packages/device/local_game_services.h"
#include "services/game_services.h"
#include "tests/support/game/highway_test.h"

namespace qv {
namespace {

// A list of options, and which of a car's looks it changes.
struct Category {
  const char* name;
  // 0 leaves the selector where the screen opens it; 3 means three taps to the right.
  int colorPart;  // steps of the paint's selector
  // Reads the id that this category changes out of a whole look, so that one loop can compare
  // looks before and after without knowing the category.
  int (*worn)(const CarLook&);
};

// The Paint rows go by what the paint screen offers, not by where the colour is stored: steps 2 to
// 4 read the spoiler, the rims and the callipers. The order of rows also matters to the buying
// test, which matches its purchases to them by index.
constexpr Category kCategories[]{
    {"Spoiler", 0, [](const CarLook& look) { return look.spoiler.spoilerID; }},
    {"Paint", 0, [](const CarLook& look) { return look.paint.bodyPartColorID.at(0); }},
    {"Paint", 1, [](const CarLook& look) { return look.paint.windowColorID; }},
    {"Paint", 2, [](const CarLook& look) { return look.spoiler.colorID; }},
    {"Paint", 3, [](const CarLook& look) { return look.wheels.rimColorID; }},
    {"Paint", 4, [](const CarLook& look) { return look.wheels.calliperColorID; }},
    {"Rims", 0, [](const CarLook& look) { return look.wheels.rimID; }},
    {"Tyres", 0, [](const CarLook& look) { return look.wheels.tireMaterialID; }},
    {"Neon", 0, [](const CarLook& look) { return look.neon.id; }},
    {"Plate", 0, [](const CarLook& look) { return look.plate.backgroundID; }},
    {"Flag", 0, [](const CarLook& look) { return look.flag.flagID; }},
};

class GarageTest : public HighwayTest {
 protected:
  // Serves both as the car's id and as its place in the list's data and in the vehicles, so the
  // two have to agree.
  static constexpr int kSaloon = 1;
  static constexpr int kSaloonPrice = 50000;
  static constexpr int kFortune = 1000000;

  // Tops the purse up by the difference, so the balance ends at the given sum whatever the game
  // starts with. With 100 at the start and 0 wanted, it earns -100.
  void EnterWith(int gold) {
    LaunchToHome();
    CurrencyManager::GoldCurrency().Earn(gold - Gold());
    pilot->Wait(0.5);
  }

  // Taps them in turn, and lets each have its effect.
  void Follow(std::initializer_list<std::string_view> names) {
    // The names are views, often of strings formatted in the call itself. Those temporaries live
    // until the call ends, so the names must not be stored for later.
    for (std::string_view name : names) {
      Tap(name);
      pilot->Wait(0.6);
    }
  }

  void Back() { Follow({"OnBackButtonPressed"}); }

  // A list has cells only for what is in view, so it is wheeled on until this one has come.
  void Choose(int id) {
    // Wheels at most 20 notches, one each 0.3 seconds, and none if the cell is already in view.
    // The wheel is posted over the list's centre because elsewhere it zooms the camera. If the
    // cell never comes, the tap is still attempted.
    const std::string cell = fmt::format("OnButtonClicked:{}", id);
    for (int notch = 0; notch < 20 && !Shows(cell); ++notch) {
      Input::Post(WheelEvent{-1, pilot->FindWidget("List").value().rect.Centre()});
      pilot->Wait(0.3);
    }
    Follow({cell});
  }

  // Counts its steps from the selector's first part, so it relies on the paint screen opening
  // there each time.
  void Open(const Category& category) {
    Follow({fmt::format("CustomizationType:{}", category.name)});
    for (int i = 0; i < category.colorPart; ++i) Follow({"colorPartSelector:Right"});
  }

  // Of the list that is open.
  const CustomizationPartsList& List() const {
    // Needs a screen with a list to be open, as the widget found is dereferenced directly. Call it
    // again after changing screens instead of keeping the reference.
    return *pilot->FindWidget("List")->object->Get<CustomizationPartsList>();
  }

  int ChooseFirstLocked() {
    const auto& entries = List().data;
    // The projection looks for the first entry whose isUnlocked is false. If there is none, the
    // index equals the size, and at() refuses it instead of reading past the end.
    const auto locked =
        std::ranges::find(entries, false, [](const auto& entry) { return entry.properties.isUnlocked; });
    const int id = entries.at(locked - entries.begin()).Id();
    Choose(id);
    return id;
  }

  // Drops everything but digits, so a label such as "12,500" reads as 12500. A label with no digit
  // at all makes stoi throw.
  int ShownPrice() const {
    std::string figure = TextOf("Price");
    std::erase_if(figure, [](char letter) { return letter < '0' || letter > '9'; });
    return std::stoi(figure);
  }

  // Drags from the middle of the slider to a share of its width, at the same height. On a slider
  // from x = 100 to 300, a share of 0.9 ends at 280; 0 and 1 are its two edges.
  void Slide(std::string_view slider, float share) {
    const Rect rect = pilot->FindWidget(slider).value().rect;
    pilot->Drag(rect.Centre(), {Lerp(rect.min.x, rect.max.x, share), rect.Centre().y}, 0.2);
  }

  static int Gold() { return CurrencyManager::GoldCurrency().GetBalance(); }

  // Looked up at each call, so the helpers give the current scene's object after a relaunch too.
  static CarSelectionMenu& Cars() { return *Scenes::Find<CarSelectionMenu>(); }

  static VehicleCustomizationsController& Parts() { return *Scenes::Find<VehicleCustomizationsController>(); }

  // The suit on the character standing in the garage; the driver at the wheel is a different
  // object and is checked separately.
  static int Suit() { return Cars().OnSceneDriverCharacter->GetInChildren<CharacterCustomizer>()->properties.id; }
};

TEST_F(GarageTest, ACarIsPaidOnceHoweverOftenItIsConfirmedAndIsTheOneThatIsDriven) {
  // Money for three cars, so a second charge could be paid and would show as 50000 left instead of
  // 100000.
  EnterWith(3 * kSaloonPrice);
  Follow({"OpenScreen:carSelectionScreen"});
  Choose(kSaloon);
  // Choosing already shows the car before it is paid; cancelling and going back has to restore car
  // 0 and leave the gold alone.
  EXPECT_EQ(Parts().vehicleID, kSaloon);
  Follow({"PurchaseCar", "PurchaseCanceled", "OnBackButtonPressed"});
  EXPECT_EQ(Parts().vehicleID, 0);
  EXPECT_EQ(Gold(), 3 * kSaloonPrice);

  Follow({"OpenScreen:carSelectionScreen"});
  Choose(kSaloon);
  Follow({"PurchaseCar"});
  // Tapped without the wait that Follow adds, so that the second tap lands while the alert is
  // closing. The assertion guards this: with the button already gone, the second tap would prove
  // nothing.
  Tap("PurchaseConfirmed");
  ASSERT_TRUE(pilot->FindWidget("PurchaseConfirmed").value().usable) << "the alert is still closing";
  pilot->Tap("PurchaseConfirmed");
  pilot->Wait(0.6);
  EXPECT_EQ(Gold(), 2 * kSaloonPrice);
  EXPECT_FALSE(Shows("PurchaseCar"));
  EXPECT_TRUE(List().data.at(kSaloon).properties.isUnlocked);

  // A fresh launch shows that the purchase was saved, and the road shows that the bought car is
  // also the selected one.
  LaunchToHome();
  EXPECT_EQ(Gold(), 2 * kSaloonPrice);
  StartOnEmptyRoad();
  EXPECT_EQ(Parts().vehicleID, kSaloon);
}

TEST_F(GarageTest, AnOptionOfEveryCategoryIsTriedDroppedBoughtAndKept) {
  EnterWith(kFortune);
  Follow({"OpenScreen:carCustomizationScreen"});
  std::vector<int> bought;
  for (const Category& category : kCategories) {
    SCOPED_TRACE(fmt::format("{} {}", category.name, category.colorPart));
    const CarLook before = Parts().Look();
    const int gold = Gold();
    Open(category);
    // Kept in step with kCategories, one id for each row, for the comparison after the loop.
    const int id = bought.emplace_back(ChooseFirstLocked());
    // The option was locked, so the car cannot have worn it before; this makes the next check a
    // real change.
    EXPECT_NE(category.worn(before), id);
    EXPECT_EQ(category.worn(Parts().Look()), id);
    Back();
    EXPECT_EQ(Parts().Look(), before);

    // Going back closed the list, so the same option is chosen again, this time to be paid. The
    // price is read before buying, while it is still on show.
    Open(category);
    Choose(id);
    const int price = ShownPrice();
    Follow({"OnBuyButtonClicked"});
    EXPECT_EQ(Gold(), gold - price);
    EXPECT_FALSE(Shows("OnBuyButtonClicked"));
    Back();
  }
  // Compared once all purchases are made, so that one category overwriting another's choice would
  // be noticed, such as two paint parts sharing a colour.
  const CarLook look = Parts().Look();
  for (size_t i = 0; i < bought.size(); ++i) EXPECT_EQ(kCategories[i].worn(look), bought[i]) << i;

  LaunchToHome();
  pilot->Wait(0.5);
  EXPECT_EQ(Parts().Look(), look);
  StartOnEmptyRoad();
  EXPECT_EQ(Parts().Look(), look);
}

TEST_F(GarageTest, TheBackKeyDropsWhatWasOnlyTried) {
  EnterWith(0);
  const auto pressBack = [&] {
    pilot->Press(Key::Escape);
    pilot->Wait(0.6);
  };
  const CarLook own = Parts().Look();
  Follow({"OpenScreen:carCustomizationScreen", "CustomizationType:Rims"});
  ChooseFirstLocked();
  // Stops here if nothing was tried on, since the comparison after the key press would then hold
  // by itself.
  ASSERT_NE(Parts().Look(), own);
  pressBack();
  EXPECT_EQ(Parts().Look(), own);
  // The first press left the list of rims; this one leaves the customization screen, so that the
  // car selection can be opened from home.
  pressBack();

  Follow({"OpenScreen:carSelectionScreen"});
  Choose(kSaloon);
  pressBack();
  EXPECT_EQ(Parts().vehicleID, 0);
  EXPECT_TRUE(Cars().OnSceneDriverCharacter->ActiveSelf());
}

TEST_F(GarageTest, ACollectionEarnsItsAchievementsAsItGrows) {
  EnterWith(0);
  // Counts the achievements at full progress. The cast is to a reference, so it throws if the game
  // runs with other services than the local ones.
  const auto earned = [] {
    return std::ranges::count_if(Achievement::kCarLovers, [](const char* name) {
      return dynamic_cast<LocalGameServices&>(NativeGameServices()).Progress(name) == 100;
    });
  };
  Follow({"OpenScreen:carSelectionScreen"});
  Choose(kSaloon);
  const auto& cars = PlayerVehiclesManager::Instance()->vehicles;
  // Each pair is the number of cars owned and the achievements due. A new one comes at 2, 3, 6 and
  // 11 cars; 5 and 10 check that none comes one car early.
  for (const auto [owned, achievements] : {std::array{2, 1}, {3, 2}, {5, 2}, {6, 3}, {10, 3}, {11, 4}}) {
    // Hands over all but the saloon, which is taken away again so that it can be bought anew as
    // the last car. For 3 owned, car 0 is there already, car 2 is given and car 1 is bought below.
    for (int i = 1; i < owned; ++i) cars.at(i).SetIsBought(cars[i].id != kSaloon);
    // Pays for this round's purchase, which uses up the same sum again. The saloon stays the
    // chosen car from before the loop, so confirming directly buys it.
    CurrencyManager::GoldCurrency().Earn(kSaloonPrice);
    Cars().PurchaseConfirmed();
    EXPECT_EQ(earned(), achievements) << owned << " cars";
  }
}

TEST_F(GarageTest, ThePanelFollowsTheUnitOfSpeed) {
  EnterWith(0);
  const float kmh = Cars().activeVehicleController->TopSpeed();
  for (const bool miles : {true, false}) {
    // Saved before the screen is opened, because the panel is read as it appears on opening.
    SettingsManager::Instance()->LoadSettings().speedometerType = miles;
    SettingsManager::Instance()->SaveSettings();
    Follow({"OpenScreen:carSelectionScreen"});
    EXPECT_THAT(TextOf("maxSpeed"), testing::EndsWith(miles ? " mph" : " km/h"));
    // TopSpeed is in km/h. A car of 200 km/h should read about 124 mph; the margin of 1 allows for
    // rounding to a whole number.
    EXPECT_NEAR(std::stoi(TextOf("maxSpeed")), miles ? kmh / 1.609 : kmh, 1);
    Back();
  }
}

// Saved ratios are what the car drives with from then on, so the panel gives their top speed at once.
TEST_F(GarageTest, ThePanelsTopSpeedFollowsSavedRatiosAtOnce) {
  EnterWith(0);
  Follow({"OpenScreen:carUpdgradingScreen"});
  const std::string stock = TextOf("maxSpeed");
  // Both ends of the final drive, so the panel has to move away from the stock figure in either
  // direction.
  for (const float share : {0.f, 1.f}) {
    SCOPED_TRACE(share);
    Follow({"OpenScreen:gearRatiosScreen"});
    Slide("finalRatioSlider", share);
    // Gears count from 0, so a car with five has its top gear at "SetRatio:4".
    const std::string topGear = fmt::format("SetRatio:{}", Cars().activeVehicleController->gears.size() - 1);
    const std::string reading = TextOf(topGear);  // "GEAR 5 0.85 · 198 KM/H"
    // Takes the speed with its unit off the end. " KM/H" is five characters, so size - 6 is the
    // last digit, and searching back from there finds the space before 198. The result is "198
    // KM/H".
    const std::string inTopGear = reading.substr(reading.rfind(' ', reading.size() - 6) + 1);
    Follow({"OnSaveButtonClicked"});
    const std::string shown = TextOf("maxSpeed");
    EXPECT_NE(shown, stock);
    EXPECT_EQ(ToUpper(shown), inTopGear) << "beside the top gear's slider";

    LaunchToHome();
    Follow({"OpenScreen:carUpdgradingScreen"});
    EXPECT_EQ(TextOf("maxSpeed"), shown) << "as the car is set up with them again";
  }
  // Leaves with the back button and not with save, so the reset has to take effect by itself.
  Follow({"OpenScreen:gearRatiosScreen", "OnResetValueClicked", "OnBackButtonPressed"});
  EXPECT_EQ(TextOf("maxSpeed"), stock);
}

TEST_F(GarageTest, ThePanelGivesTorquesInNewtonMetres) {
  EnterWith(0);
  Follow({"OpenScreen:carSelectionScreen"});
  for (const char* stat : {"torque", "braking"}) EXPECT_THAT(TextOf(stat), testing::EndsWith(" N·m")) << stat;
  Follow({"OnBackButtonPressed", "OpenScreen:carUpdgradingScreen", "UpgradingPart:Engine"});
  Choose(1);
  // A tier being looked at shows its gain in brackets, such as "(+20)", before the total with its
  // unit. The pattern has to match the whole text.
  EXPECT_THAT(TextOf("torque"), testing::MatchesRegex(R"(.*\(\+[0-9]+\).* [0-9]+ N·m)"));
}

TEST_F(GarageTest, WhatIsAdjustedForFreeIsKeptAtOnce) {
  EnterWith(0);
  const CarLook factory = Parts().Look();
  Follow({"OpenScreen:carCustomizationScreen", "CustomizationType:Paint"});
  Slide("bodyMetallicSlider", 0.9f);
  Follow({"OnBackButtonPressed", "CustomizationType:Rims"});
  Slide("rimSizeSlider", 1);
  Follow({"OnBackButtonPressed", "CustomizationType:Suspension"});
  Slide("Suspension:Rear:Height", 1);
  Follow({"OnBackButtonPressed", "CustomizationType:Plate", "ChangeLicensePlateText", "inputField"});
  // As many presses as a plate can hold, so the field is empty whatever it said before.
  for (int i = 0; i < CarPlateController::kMaxCharacters; ++i) pilot->Press(Key::Backspace);
  // Letters become capitals, and the hyphen, the accented letter, the direction mark and the
  // underscore fall out. The space and the 1 stay.
  pilot->Type("ada-é\u202E_ 1");             // the hint says letters A to Z and digits
  EXPECT_EQ(TextOf("inputField"), "ADA 1");  // as the plate will read
  Follow({"OnConfirmButtonClicked"});

  LaunchToHome();
  StartOnEmptyRoad();
  const CarLook look = Parts().Look();
  EXPECT_NE(look.paint, factory.paint);
  EXPECT_GT(look.wheels.rimSize, factory.wheels.rimSize);
  EXPECT_GT(look.suspension.rearHeight, factory.suspension.rearHeight);
  // The slider moved was the rear one, so the front has to stay at its factory height.
  EXPECT_EQ(look.suspension.frontHeight, factory.suspension.frontHeight);
  EXPECT_EQ(look.plate.text, "ADA 1");
}

TEST_F(GarageTest, ASuitIsTriedDroppedBoughtAndKept) {
  EnterWith(kFortune);
  Follow({"OpenScreen:characterCustomizationScreen"});
  Choose(1);
  EXPECT_EQ(Suit(), 1);
  Back();
  EXPECT_EQ(Suit(), 0);

  Follow({"OpenScreen:characterCustomizationScreen"});
  Choose(1);
  const int price = ShownPrice();
  Follow({"BuyButtonClicked"});
  LaunchToHome();
  EXPECT_EQ(Suit(), 1);
  EXPECT_EQ(Gold(), kFortune - price);

  // The driver at the wheel wears it too, from the helmet down.
  StartOnEmptyRoad();
  // Searched from the driven car, so this is the character at the wheel and not the one in the
  // garage.
  const CharacterCustomizer* driver = Car().Owner().GetInChildren<CharacterCustomizer>();
  ASSERT_NE(driver, nullptr);
  const RacingSuit& suit = *CharactersCustomizationData::Instance()->GetRacingSuitByID(1);
  for (const auto& renderer : driver->bodyMeshRenderers) {
    EXPECT_EQ(renderer->slots.at(0).material, Resources::Load<Material>(suit.bodyMaterial));
  }
  for (const auto& renderer : driver->helmetMeshRenderers) {
    EXPECT_EQ(renderer->slots.at(0).material, Resources::Load<Material>(suit.helmetMaterial));
  }
}

TEST_F(GarageTest, APurchaseThatCannotBePaidChangesNothing) {
  EnterWith(1);
  const CarLook factory = Parts().Look();
  Follow({"OpenScreen:carSelectionScreen"});
  Choose(kSaloon);
  Follow({"PurchaseCar", "CloseMoneyLackAlert"});
  // The money is gone between the question and the answer.
  CurrencyManager::GoldCurrency().Earn(kSaloonPrice);
  // With the price in the purse the question is asked; spending it before the answer means that
  // the confirmation has to check the balance again.
  Follow({"PurchaseCar"});
  CurrencyManager::GoldCurrency().Spend(kSaloonPrice);
  Follow({"PurchaseConfirmed"});
  // The button is offered for a car not yet owned, so its presence shows that the confirmation was
  // refused.
  EXPECT_TRUE(Shows("PurchaseCar"));

  Follow({"OnBackButtonPressed", "OpenScreen:carCustomizationScreen", "CustomizationType:Rims"});
  ChooseFirstLocked();
  Follow({"OnBuyButtonClicked"});
  EXPECT_TRUE(Shows("OnBuyButtonClicked"));

  // One step back leaves the list and the second leaves the screen, as the upgrades are opened
  // from home.
  Follow({"OnBackButtonPressed", "OnBackButtonPressed", "OpenScreen:carUpdgradingScreen", "UpgradingPart:Engine"});
  Choose(1);
  Follow({"OnBuyButtonClicked"});
  // A bought tier can be selected, so this button would betray an upgrade given without payment.
  EXPECT_FALSE(Shows("OnSelectButtonClicked"));

  Follow({"OnBackButtonPressed", "OnBackButtonPressed", "OpenScreen:characterCustomizationScreen"});
  Choose(1);
  Follow({"BuyButtonClicked", "CloseMoneyLackAlert"});

  EXPECT_EQ(Gold(), 1);
  LaunchToHome();
  pilot->Wait(0.5);
  EXPECT_EQ(Parts().vehicleID, 0);
  EXPECT_EQ(Parts().Look(), factory);
  EXPECT_EQ(Suit(), 0);
}

TEST_F(GarageTest, FittedUpgradesAndSavedRatiosReachTheRoadAsThePanelShowsThem) {
  EnterWith(kFortune);
  // A reference to the car in the garage, read again as parts are fitted. It must not be used
  // after the relaunch below, hence the stock figures are copied out.
  const CarController& shown = *Cars().activeVehicleController;
  const float stockTorque = shown.maxEngineTorque, stockBrakes = shown.brakeTorque, stockFinal = shown.finalRatio;
  const float stockFirst = shown.gears.at(0).maxRatio;
  Follow({"OpenScreen:carUpdgradingScreen"});
  for (const char* part : {"UpgradingPart:Engine", "UpgradingPart:Brakes"}) {
    const Vec2 before{shown.maxEngineTorque, shown.brakeTorque};
    Follow({part});
    Choose(2);
    EXPECT_FALSE(Shows("OnBuyButtonClicked")) << "tiers are sold in their order";
    Choose(1);
    Follow({"OnBuyButtonClicked"});
    EXPECT_EQ(Vec2(shown.maxEngineTorque, shown.brakeTorque), before) << "bought is not yet fitted";
    Follow({"OnSelectButtonClicked"});
    // Tier 2 is previewed after tier 1 was fitted, so the figures read after the loop must be
    // those of tier 1.
    Choose(2);  // only looked at
    Back();
  }
  // stoi stops at the first character that is not a digit, so the units after the figures do no
  // harm.
  const int torque = std::stoi(TextOf("torque")), braking = std::stoi(TextOf("braking"));
  const int topSpeed = std::stoi(TextOf("maxSpeed"));
  EXPECT_GT(torque, stockTorque);
  EXPECT_GT(braking, stockBrakes);

  Follow({"OpenScreen:gearRatiosScreen"});
  Slide("SetRatio:0", 1);  // left unsaved
  // Leaving drops the first gear's new ratio. Without this step, saving the final drive might save
  // both, and the last check would not find the stock first gear.
  Follow({"OnBackButtonPressed", "OpenScreen:gearRatiosScreen"});
  Slide("finalRatioSlider", 1);
  Follow({"OnSaveButtonClicked"});

  LaunchToHome();
  StartOnEmptyRoad();
  // The panel shows whole numbers, so the road's values may differ by up to 1.
  EXPECT_NEAR(Car().maxEngineTorque, torque, 1);
  EXPECT_NEAR(Car().brakeTorque, braking, 1);
  EXPECT_NEAR(Car().maxspeed, topSpeed, 1);
  EXPECT_GT(Car().finalRatio, stockFinal * 1.15f);
  EXPECT_FLOAT_EQ(Car().gears.at(0).maxRatio, stockFirst);
}

// The top speed that the panel shows is the one reached on the road, however the car is tuned.
TEST_F(GarageTest, ThePanelsTopSpeedIsTheOneReachedOnTheRoad) {
  constexpr int kHatchback = 0, kEstate = 2;
  using Hub = VehicleCustomizationsController;
  // Makes the tuning step for one end of the range. The lowest final ratio is the longest drive,
  // and the highest the shortest. It saves, because the game is launched again before the speed is
  // read.
  const auto finalDrive = [](bool lowest) {
    return [lowest](Hub& car) {
      VehicleGearRatiosManager& gears = *car.vehicleGearRatiosManager;
      gears.SetFinalRatio(lowest ? gears.FinalRatioRange().min : gears.FinalRatioRange().max);
      gears.Save();
    };
  };
  const auto drivenWheels = [](float scale) {
    return [scale](Hub& car) { car.vehicleSuspensionsController->SetFrontScale(scale); };
  };

  const struct {
    const char* name;
    int car;
    int tier;  // of every upgrade
    std::function<void(Hub&)> tune;
  } tunings[] = {
      {"stock", kHatchback, 0, [](Hub&) {}},
      {"upgraded", kHatchback, 4, [](Hub&) {}},
      {"upgraded, longest final drive", kHatchback, 4, finalDrive(true)},
      {"shortest final drive", kHatchback, 0, finalDrive(false)},
      {"smallest front wheels", kHatchback, 0, drivenWheels(VehicleSuspensionsController::kScale.min)},
      {"stock", kEstate, 0, [](Hub&) {}},
      {"longest final drive", kEstate, 0, finalDrive(true)},
      {"largest front wheels", kEstate, 0, drivenWheels(VehicleSuspensionsController::kScale.max)},
  };

  // The loop marks a car as bought before its own first launch, so a game has to be running
  // already.
  LaunchToHome();
  for (const auto& tuning : tunings) {
    SCOPED_TRACE(fmt::format("car {} {}", tuning.car, tuning.name));
    // Wipes what the last tuning left. It has to come before the writes below, or it would erase
    // the chosen car and its tiers too.
    Prefs::DeleteAll();
    Prefs::SetInt(PlayerVehiclesManager::kSelectedKey, tuning.car);
    PlayerVehiclesManager::Instance()->vehicles.at(tuning.car).SetIsBought(true);
    for (const CarUpgrading::Part part : CarUpgrading::kParts) {
      // Writes the tier straight to where it is saved, without buying. The engine of car 2 is
      // "VEHICLE2ENGINE".
      Prefs::SetInt(fmt::format("VEHICLE{}{}", tuning.car, ToUpper(CarUpgrading::Name(part))), tuning.tier);
    }
    pilot->Frames();
    // Launched so that the car is set up with the prefs just written; the tuning is then applied
    // to that car, and the next launch has to bring it back.
    LaunchToHome();
    tuning.tune(Parts());
    pilot->Frames();

    LaunchToHome();
    Follow({"OpenScreen:carSelectionScreen"});
    const int shown = std::stoi(TextOf("maxSpeed"));
    StartOnEmptyRoad();
    // Starts close to the goal, at 194 for a shown 200, so that the 40 seconds go to settling at
    // the real limit.
    SendCar(1.85f, shown * 0.97f);
    pilot->SetKey(Key::Up, true);
    pilot->Wait(40);
    RecordProperty(fmt::format("car{} {}", tuning.car, tuning.name),
                   fmt::format("{} km/h shown, {:.1f} reached", shown, Car().speed));
    // For a shown 200 this accepts 196 to 204. The starting speed of 97% lies outside, so the car
    // has to gain speed to pass.
    EXPECT_NEAR(Car().speed, shown, shown * 0.02f);
    // Released before the next round, which would otherwise begin with the key still held.
    pilot->SetKey(Key::Up, false);
    LaunchToHome();
  }
}

TEST_F(GarageTest, ADragOrbitsAndTheWheelZoomsExceptOverAList) {
  EnterWith(0);
  Follow({"OpenScreen:carSelectionScreen"});
  // Waits for the camera to come to rest, then gives its place relative to what it looks at, so
  // its length is the zoom.
  const auto offset = [&] {
    pilot->Wait(2);
    return GarageCamera::Instance()->Owner().Position() - GarageCamera::Instance()->currentTargetPosition;
  };
  const Vec2 middle = Vec2(App().screenSize) / 2.f;
  const Vec3 start = offset();
  const Object& screens = UIManager::Instance()->Owner();
  const auto screensShown = [&] { return screens.Get<CanvasGroup>()->alpha; };
  pilot->Finger(1, FingerEvent::Phase::Down, middle);
  pilot->Finger(1, FingerEvent::Phase::Move, middle + Vec2(150, 0));
  pilot->Wait(1);
  EXPECT_LT(screensShown(), 0.05f) << "the screens make way while the player walks round the car";
  pilot->Finger(1, FingerEvent::Phase::Move, middle + Vec2(300, 0));
  pilot->Finger(1, FingerEvent::Phase::Up, middle + Vec2(300, 0));
  // Measured first because it waits 2 seconds, in which the screens come back in full for the
  // check after it.
  const Vec3 turned = offset();
  EXPECT_FLOAT_EQ(screensShown(), 1);
  EXPECT_GT(glm::distance(turned, start), 5);
  // The camera moved a good way but kept its distance, which makes it an orbit and not a slide or
  // a zoom.
  EXPECT_NEAR(glm::length(turned), glm::length(start), 0.1f);

  const auto distanceAfterWheel = [&](float notches, Vec2 point) {
    Input::Post(WheelEvent{notches, point});
    return glm::length(offset());
  };
  const float closer = distanceAfterWheel(4, middle);
  // Four notches bring the camera 2 units closer, half a unit each.
  EXPECT_NEAR(closer, glm::length(start) - 2, 0.1f);
  // Four notches the other way would undo that zoom, so an unchanged distance shows that the list
  // kept the wheel to itself.
  EXPECT_NEAR(distanceAfterWheel(-4, pilot->FindWidget("List")->rect.Centre()), closer, 0.1f);
  // Far more notches than the range holds, to show that the zoom stops at its nearest point.
  EXPECT_NEAR(distanceAfterWheel(100, middle), GarageCamera::Instance()->minDistance, 0.1f);
}

TEST_F(GarageTest, TwoHundredSwitchesOfCarLeaveNothingBehind) {
  constexpr int kCarsInView = 5;
  EnterWith(0);
  Follow({"OpenScreen:carSelectionScreen"});
  // Taps cars 1, 2, 3, 4, 0 and round again, so each tap is a real change. 200 is a multiple of 5,
  // so both runs end on car 0 and their counts can be compared. A failed assertion leaves this
  // lambda but not the test.
  const auto switchCars = [&](int times) {
    for (int i = 1; i <= times; ++i) {
      pilot->Tap(fmt::format("OnButtonClicked:{}", i % kCarsInView));
      pilot->Wait(0.2);
      ASSERT_EQ(Parts().vehicleID, i % kCarsInView);
    }
    pilot->Wait(1);
  };
  switchCars(200);  // lets caches and pools grow; nothing is drawn, for the driver frees memory when it likes
  const int objects = Pilot::CountObjects();
  // The bytes that malloc has handed out and not got back, so memory freed but held by the
  // allocator does not count.
  const size_t bytes = mallinfo2().uordblks;

  const auto start = std::chrono::steady_clock::now();
  switchCars(200);
  const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
  // The time covers the waits in the loop as well; it is recorded, not judged.
  RecordProperty("msPerSwitch", fmt::format("{:.1f}", spent.count() / 200));
  // The subtraction is unsigned and wraps if memory shrank; the conversion to int turns it back
  // into a small negative number.
  RecordProperty("bytesGained", int(mallinfo2().uordblks - bytes));
  EXPECT_EQ(Pilot::CountObjects(), objects);
  // Allows 102400 bytes in all, 512 for each switch. The allowance is added to the earlier figure,
  // as a difference could wrap below zero.
  EXPECT_LT(mallinfo2().uordblks, bytes + 200 * 512);
}

TEST_F(GarageTest, TheCarListAndItsAlertsAreTidy) {
  // Exactly the saloon's price, so that its purchase brings up the question and not the alert
  // about missing money.
  EnterWith(kSaloonPrice);
  Follow({"OpenScreen:carSelectionScreen"});
  for (const auto& entry : List().data) {
    Choose(entry.Id());
    ExpectTidyEverywhere();
  }
  for (const char* step : {"UpdateCarsListWithCategory:0", "UpdateCarsListWithCategory:1"}) {
    Follow({step});
    ExpectTidyEverywhere();
  }
  Follow({"OnButtonClicked:0", "UpdateCarsListWithCategory:2", "OnButtonClicked:1", "PurchaseCar"});
  ExpectTidyEverywhere();
  Follow({"PurchaseCanceled", "OnButtonClicked:2", "PurchaseCar"});
  ExpectTidyEverywhere();
}

TEST_F(GarageTest, TheListsOfLooksAreTidy) {
  EnterWith(0);
  Follow({"OpenScreen:carCustomizationScreen"});
  ExpectTidyEverywhere();
  for (const Category& category : kCategories) {
    SCOPED_TRACE(category.name);
    Open(category);
    ChooseFirstLocked();
    ExpectTidyEverywhere();
    Back();
  }
  Follow({"CustomizationType:Suspension"});
  ExpectTidyEverywhere();
  Follow({"OnBackButtonPressed", "CustomizationType:Plate", "ChangeLicensePlateText"});
  ExpectTidyEverywhere();
  // Closes the text alert, then the plate's list, then the screen, as the suits are opened from
  // home.
  Follow({"OnCancelButtonClicked", "OnBackButtonPressed", "OnBackButtonPressed"});

  // There is no gold, so the last step brings up the alert about missing money, and its layout is
  // checked too.
  for (const char* step : {"OpenScreen:characterCustomizationScreen", "OnButtonClicked:1", "BuyButtonClicked"}) {
    Follow({step});
    ExpectTidyEverywhere();
  }
}

TEST_F(GarageTest, TheListsOfUpgradesAreTidy) {
  EnterWith(0);
  Follow({"OpenScreen:carUpdgradingScreen"});
  ExpectTidyEverywhere();
  for (CarUpgrading::Part part : CarUpgrading::kParts) {
    Follow({fmt::format("UpgradingPart:{}", CarUpgrading::Name(part))});
    for (int tier : {1, 4}) {  // for sale, and locked
      Choose(tier);
      ExpectTidyEverywhere();
    }
    Back();
  }
  Follow({"OpenScreen:gearRatiosScreen"});
  ExpectTidyEverywhere();
}

// A car that cannot be bought says where it is won, the exclusive ones too.
TEST_F(GarageTest, EveryPrizeSaysWhereItIsWon) {
  const std::pair<int, const char*> cases[] = {
      {3, "Win this car in the daily rewards"},  // the calendar's
      {6, "Win this car in the daily rewards"},  // exclusive, from the calendar
      {9, "Reach level "},                       // a level's
      {11, "Reach level 25 to win this car"},    // exclusive, from a level
  };
  EnterWith(0);
  Follow({"OpenScreen:carSelectionScreen"});
  for (const auto& [car, notice] : cases) {
    Choose(car);
    pilot->Wait(1);
    EXPECT_TRUE(ShowsText(notice)) << car;
    EXPECT_FALSE(Shows("PurchaseCar")) << car;
    ExpectTidy();
  }
}

TEST_F(GarageTest, ThePromotionOpensTheCarThatItShows) {
  EnterWith(0);
  const auto& banner = *Scenes::Find<MainScenePromotionView>();
  // A copy, while the banner is a reference to the live view; the change of picture can be seen
  // only against a kept one.
  const Sprite first = banner.imageMain->sprite;
  Await("the next car", [&] { return banner.imageMain->sprite.texture != first.texture; });
  // Identifies the promoted car by its picture, right before the tap, because the banner moves on
  // by itself.
  const int promoted = std::ranges::find_if(banner.promotedVehicles, [&](const PromotedVehicle& car) {
                         return car.sprite.texture == banner.imageMain->sprite.texture;
                       })->vehicleID;
  Follow({"PromotionClicked"});
  EXPECT_EQ(Parts().vehicleID, promoted);
  EXPECT_EQ(List().selectedPartID, promoted);
  EXPECT_FALSE(Shows("PurchaseCar"));
}

TEST_F(GarageTest, TheLobbyShowsOneCanvasAtATimeAndReturnsWhenACarIsChosen) {
  EnterWith(0);
  LoadScene(Workshop::Lobby);
  // Each pair is a button that leaves the lobby and one that returns to it. NextKit stands for the
  // lobby's own canvas. In the last pair, choosing a car is itself the way back.
  for (const auto& [there, back] : {std::pair("OpenSettings", "CloseSettings"),
                                    {"OpenGameModeSelectionMenu", "OpenMainScene"},
                                    {"CarSelectionClicked", "OnButtonClicked:0"}}) {
    Follow({there});
    EXPECT_FALSE(Shows("NextKit")) << there;
    Follow({back});
    EXPECT_TRUE(Shows("NextKit")) << there;
    EXPECT_FALSE(Shows(back)) << there;
  }

  // Fetched after the loop, since a car was chosen there and the active vehicle may be another
  // object by now.
  const auto& kits = *Cars().activeVehicleObject->Get<BodyKitChanger>();
  // Going back from the starting kit leads round to the last one, and going forward leaves it
  // again.
  Follow({"PrevKit"});
  EXPECT_TRUE(kits.bodyKits.back()->ActiveInHierarchy());
  Follow({"NextKit"});
  EXPECT_FALSE(kits.bodyKits.back()->ActiveInHierarchy());
}

}  // namespace
}  // namespace qv

#pragma once

#include <ostream>

namespace qv {

// An amount of both currencies.
struct Purse {
  int gold = 0;
  int diamonds = 0;

  Purse operator+(Purse other) const { return {gold + other.gold, diamonds + other.diamonds}; }

  Purse operator-(Purse other) const { return {gold - other.gold, diamonds - other.diamonds}; }

  Purse& operator+=(Purse other) { return *this = *this + other; }

  bool operator==(const Purse&) const = default;

  friend std::ostream& operator<<(std::ostream& out, Purse purse) {
    return out << purse.gold << " gold, " << purse.diamonds << " diamonds";
  }
};

// What the marks in the preferences are worth, by the price lists alone. The home scene must be loaded.
namespace Ledger {

// Today's tasks and ads, levels, days of the calendar (taken as not doubled) and gifts.
Purse Claimed();

// Cars, suits, and the first car's upgrades, rims and neons: the other cars come with rims that have a price.
Purse Owned();

}  // namespace Ledger
}  // namespace qv

#pragma once

#include "content/cars/driver_figure.h"
#include "garage/driver/character_customizer.h"

namespace qv {

// The materials "Suits/<n>/Body" and "Suits/<n>/Helmet" and the sprites "Sprites/Suits/<n>", from 0.
void RegisterSuits();

// Puts the figure in the player's suit, and keeps it there. The customizer is on the figure's root.
CharacterCustomizer& Dress(const DriverFigure& figure);

// Adds a standing driver in the player's suit, who faces +z. The customizer is on the figure's root.
CharacterCustomizer& AddSuitedDriver(Object& parent);

}  // namespace qv

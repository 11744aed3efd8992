#pragma once

namespace qv {

// Names every scene, template, catalogue and sound to the engine. None is made until it is asked for.
void RegisterContent();

// Registers the content and asks for the first scene.
void LaunchGame();

}  // namespace qv

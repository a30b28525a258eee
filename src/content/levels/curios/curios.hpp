#pragma once

namespace Roviraz {

class SceneObject;
class World;
struct Bounds;
struct TerminalPlan;

/// The things that move, blink, crawl and hum only to make a terminal look alive. Each peer has its own.
void AddCurios(World& world, const TerminalPlan& plan);

// Each of these builds on an empty object that stands on the floor, with its +z toward the passers-by.
void BuildToyTable(SceneObject& root);
void BuildAirDancer(SceneObject& root);
void BuildShyLuggage(SceneObject& root);
void BuildAdvertScreen(SceneObject& root);

void AddRoaches(World& world, const Bounds& room, int count);

} // namespace Roviraz

#pragma once

namespace Korvashane::Tessaline::Features::Game {

// The kind as the catalog asset stores it: Background and Bottle in the other order than
// CatalogItemType.
enum class SerializableCatalogItemType { None = 0, Background = 1, Bottle = 2 };

}  // namespace Korvashane::Tessaline::Features::Game

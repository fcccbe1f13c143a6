#pragma once

namespace drive {

class Driver;

/// On the map: drags it until a level's button is near the middle, as far as it goes, and taps it.
/// Levels count from 0.
void tapLevel(Driver& driver, int nr);

} // namespace drive

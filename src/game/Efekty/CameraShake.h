#pragma once

/// Shakes the view by moving the point that the orbit camera looks at.
namespace game::CameraShake {

/// A new random offset of less than `amount` units along each axis.
void jolt(double amount);
void settle();

} // namespace game::CameraShake

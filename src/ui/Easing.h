#pragma once

namespace ui {

/// How a tween spreads its change over its time. `In`, `Out` and `InOut` are cubic.
enum class Ease {
  Linear,
  In,
  Out,
  InOut,
  InBack,
  OutBack,
  OutElastic,
  InBounce,
  InOutBounce,
};

/// The share of the change made at `progress` (0..1) of the time. It is exactly 0 at 0 and 1 at 1;
/// the back and elastic curves leave that range in between.
double eased(Ease ease, double progress);

} // namespace ui

/*
 * Turns a share of the time into a share of the change. Each curve is written once, in the form
 * that starts gently, and `mirrored` and `bothEnds` derive the others from it. `eased` answers for
 * both ends itself, so the curves need not hit them exactly.
 */
#include "ui/Easing.h"

#include <cmath>
#include <numbers>

namespace ui {
namespace {

using Curve = double (*)(double);

double cubic(double t) {
  return t * t * t;
}

double back(double t) {
  constexpr double overshoot = 1.70158;
  // Negative below about t = 0.63, which is the pull backwards: t = 0.5 gives about -0.088.
  return t * t * ((overshoot + 1) * t - overshoot);
}

double elastic(double t) {
  constexpr double period = 0.3;
  return std::exp2(10 * (t - 1)) * std::cos(2 * std::numbers::pi * (1 - t) / period);
}

/// Four parabolic arcs, each twice as long and four times as high as the one before.
double bounce(double t) {
  // Runs backwards, from 2.75 at the start to 0 at the end. At t = 0.6 it is 1.1, which falls in
  // the arc around 1.5 and gives 0.25 - 0.16 = 0.09.
  const double fromTop = 2.75 * (1 - t);
  const auto arc = [fromTop](double centre, double halfLength) {
    const double offset = fromTop - centre;
    return halfLength * halfLength - offset * offset;
  };
  if (fromTop < 1) {
    return arc(0, 1);
  }
  if (fromTop < 2) {
    return arc(1.5, 0.5);
  }
  return fromTop < 2.5 ? arc(2.25, 0.25) : arc(2.625, 0.125);
}

double mirrored(Curve curve, double t) {
  return 1 - curve(1 - t);
}

double bothEnds(Curve curve, double t) {
  // Cubic at t = 0.75: the mirrored half gives 0.875 at 0.5, so the result is 0.5 + 0.4375.
  return t < 0.5 ? curve(2 * t) / 2 : 0.5 + mirrored(curve, 2 * t - 1) / 2;
}

} // namespace

double eased(Ease ease, double progress) {
  // `elastic` alone would give about -0.0005 at 0.
  if (progress <= 0) {
    return 0;
  }
  if (progress >= 1) {
    return 1;
  }
  switch (ease) {
  case Ease::Linear:
    return progress;
  case Ease::In:
    return cubic(progress);
  case Ease::Out:
    return mirrored(cubic, progress);
  case Ease::InOut:
    return bothEnds(cubic, progress);
  case Ease::InBack:
    return back(progress);
  case Ease::OutBack:
    return mirrored(back, progress);
  case Ease::OutElastic:
    return mirrored(elastic, progress);
  case Ease::InBounce:
    return bounce(progress);
  case Ease::InOutBounce:
    return bothEnds(bounce, progress);
  }
  return progress;
}

} // namespace ui

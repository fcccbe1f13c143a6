#include "game/MainMenu/Widgets/SmTextField.h"

#include "game/AssetsPackage/DeviceConfig.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

constexpr unsigned defaultStroke = 40;

/// The outline is a black glow of fixed reach, multiplied by its strength until it is solid. This
/// is how dark the glow is in each band outside a letter.
constexpr std::array glowFalloff{10.0 / 27, 4.0 / 27, 1.0 / 27};
constexpr double glowBandWidth = 0.8;

double sizeOnDevice(double fontSize, bool deviceScaling) {
  return deviceScaling && DeviceConfig::isPhone() ? fontSize + fontSize / 10 : fontSize;
}

} // namespace

SmTextField::SmTextField(double width, double height, double fontSize, bool deviceScaling)
    : RichTextField(width, height, {}, "CALVINN", sizeOnDevice(fontSize, deviceScaling),
                    DefaultColor, true) {
  setTextStroke(defaultStroke);
  touchable = false;
}

void SmTextField::setTextStroke(unsigned strength) {
  double width = 0;
  for (const double darkness : glowFalloff) {
    width += std::min(1.0, darkness * strength) * glowBandWidth;
  }
  setOutline(width);
}

} // namespace game

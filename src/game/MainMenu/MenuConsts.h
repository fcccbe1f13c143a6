#pragma once

namespace game {

/// Timings (in seconds) and sizes that the menus and the HUD share.
namespace MenuConsts {

/// How much the gradient behind a window fades in one frame.
inline constexpr double alphaStep = 0.1;
inline constexpr double PopUpInTime = 0.5;
inline constexpr double PopUpOutTime = 0.1;
inline constexpr double SwiatAnimIn = 0.5;
inline constexpr double SwiatAnimOut = 0.3;
inline constexpr double LoadingPageOut = 1;

inline constexpr double ScoreAnim = 0.5;
inline constexpr double ScoreFieldHeight = 55;
inline constexpr double ScoreFieldTextSize = 35;
inline constexpr double ComboTextSize = 30;
inline constexpr double ComboAnimTime = 3;
inline constexpr double WaveAnimTime1 = 1;
inline constexpr double WaveAnimTime2 = 1;
inline constexpr double SmashImageAnimTime1 = 1;
inline constexpr double SmashImageAnimTime2 = 0.5;

} // namespace MenuConsts

} // namespace game

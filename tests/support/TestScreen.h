#pragma once

#include "gpu/Device.h"
#include "runtime/Window.h"

#include <gmock/gmock.h>

#include <cstdlib>

/// A real GL context with no display behind it.
struct TestScreen {
  explicit TestScreen(gpu::Size size)
      : window({size.width, size.height}, runtime::Window::Kind::Offscreen), device(size) {}

  runtime::Window window;
  gpu::Device device;
};

/// Matches a pixel whose colour is that 0xRRGGBB, give or take rounding.
MATCHER_P(IsColor, rgb, "") {
  const runtime::Pixel wanted = runtime::Pixel::opaque(static_cast<std::uint32_t>(rgb));
  const auto near = [](int a, int b) { return std::abs(a - b) <= 3; };
  return near(arg.r, wanted.r) && near(arg.g, wanted.g) && near(arg.b, wanted.b);
}

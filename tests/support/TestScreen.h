#pragma once

#include "gpu/Device.h"
#include "runtime/Application.h"

#include <gmock/gmock.h>

#include <cstdlib>

/// A real GL context with no display behind it.
struct TestScreen {
  explicit TestScreen(gpu::Size size) : device(openWindow(size)) {}

  gpu::Device device;

private:
  /// The window stays open to the end: unloading the GL driver strands memory that the leak checker
  /// would report.
  static gpu::Size openWindow(gpu::Size size) {
    runtime::Application::instance().openOffscreen({size.width, size.height});
    return size;
  }
};

/// Matches a pixel whose colour is that 0xRRGGBB, give or take rounding.
MATCHER_P(IsColor, rgb, "") {
  const runtime::Pixel wanted = runtime::Pixel::opaque(static_cast<std::uint32_t>(rgb));
  const auto near = [](int a, int b) { return std::abs(a - b) <= 3; };
  return near(arg.r, wanted.r) && near(arg.g, wanted.g) && near(arg.b, wanted.b);
}

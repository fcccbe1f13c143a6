#include "support/XServer.h"

#include "runtime/Files.h"

#include <csignal>

XServer::XServer(int width, int height)
    : _width(width), _height(height),
      _server({"Xvfb", "-displayfd", "1", "-screen", "0",
               std::to_string(width) + "x" + std::to_string(height) + "x24", "-fbdir",
               _frameBuffer.path, "-terminate"}) {
  setenv("DISPLAY", (":" + _server.readLine().value()).c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

XServer::~XServer() {
  // Asked politely, it takes its socket and its lock file with it.
  _server.kill(SIGTERM);
  _server.finish();
}

runtime::Bitmap XServer::screen() const {
  // The file ends with the pixels, as blue, green, red and a spare byte.
  const runtime::Bytes file = runtime::readDiskFile(_frameBuffer.path / "Xvfb_screen0");
  runtime::Bitmap picture(_width, _height);
  auto next = file.end() - 4 * std::ssize(picture.pixels());
  for (runtime::Pixel& pixel : picture.pixels()) {
    pixel = {next[2], next[1], next[0], 255};
    next += 4;
  }
  return picture;
}

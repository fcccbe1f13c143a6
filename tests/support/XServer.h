#pragma once

#include "runtime/Bitmap.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

/// An X server of the test's own, which this process and its children use from now on.
class XServer {
public:
  XServer(int width, int height);
  ~XServer();

  /// What its screen shows.
  runtime::Bitmap screen() const;

private:
  int _width;
  int _height;
  TempFolder _frameBuffer;
  ChildProcess _server;
};

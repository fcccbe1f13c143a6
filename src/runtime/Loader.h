#pragma once

#include "base/Callback.h"
#include "runtime/Files.h"

#include <functional>
#include <memory>
#include <string>

/// Loads that report in a later frame, in the order of the requests. The file is read just before
/// its notice, and not at all if the callback's object has gone or been disposed by then. A missing
/// or damaged file throws out of that frame.
namespace runtime {

/// A handle on a request. It need not be kept: dropping it cancels nothing.
class Load {
public:
  Load() = default;
  explicit Load(std::weak_ptr<std::function<void()>> work) : _work(std::move(work)) {}

  bool pending() const;
  /// The notice will never come. Harmless once it has.
  void cancel();

private:
  std::weak_ptr<std::function<void()>> _work;
};

/// The receiver may move the bytes away.
Load loadBytes(std::string path, base::Callback<Bytes&> onLoaded);
Load loadBitmap(std::string path, base::Callback<std::shared_ptr<Bitmap>> onLoaded);

/// Queues a notice of any other kind with the loads.
Load defer(base::Callback<> notice);

std::size_t pendingLoads();

/// Delivers the oldest `count` requests. `Application` does so before each frame.
void deliverLoads(std::size_t count = pendingLoads());

} // namespace runtime

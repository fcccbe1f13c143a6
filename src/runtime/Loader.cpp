/*
 * Queues work as shared closures and runs them from the front in `deliverLoads`. The queue owns
 * each closure while a `Load` only watches it, so a handle expires once its request is taken off.
 */
#include "runtime/Loader.h"

#include <deque>

namespace runtime {
namespace {

using Work = std::function<void()>;

std::deque<std::shared_ptr<Work>>& queue() {
  static std::deque<std::shared_ptr<Work>> queue;
  return queue;
}

Load request(Work work) {
  return Load(queue().emplace_back(std::make_shared<Work>(std::move(work))));
}

} // namespace

bool Load::pending() const {
  const auto work = _work.lock();
  return work && *work;
}

// Empties the closure but leaves its place in the queue, so it still counts in `pendingLoads` and
// uses up one of `deliverLoads`' `count`.
void Load::cancel() {
  if (const auto work = _work.lock()) {
    *work = nullptr;
  }
}

Load loadBytes(std::string path, base::Callback<Bytes&> onLoaded) {
  return request([path = std::move(path), onLoaded = std::move(onLoaded)] {
    if (onLoaded) {
      Bytes bytes = readBytes(path);
      onLoaded(bytes);
    }
  });
}

Load loadBitmap(std::string path, base::Callback<std::shared_ptr<Bitmap>> onLoaded) {
  return request([path = std::move(path), onLoaded = std::move(onLoaded)] {
    if (onLoaded) {
      onLoaded(std::make_shared<Bitmap>(readBitmap(path)));
    }
  });
}

Load defer(base::Callback<> notice) {
  return request(std::move(notice));
}

std::size_t pendingLoads() {
  return queue().size();
}

void deliverLoads(std::size_t count) {
  for (; count > 0 && !queue().empty(); --count) {
    // Taken off the queue before it runs, so work that throws is not run again by the next call.
    const Work work = std::move(*queue().front());
    queue().pop_front();
    if (work) {
      work();
    }
  }
}

} // namespace runtime

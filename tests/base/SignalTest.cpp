/*
 * Pins down when a signal calls its listeners, in which order, and how long it keeps what they
 * hold alive. The three writers share one log, so the string that dispatched returns shows who was
 * called and in what order. A writer's then runs in the middle of a dispatch, which lets a test
 * change the signal or destroy owners at that moment.
 */
#include "base/Signal.h"

#include <gtest/gtest.h>

#include <string>

namespace base {
namespace {

/// Writes its letter into a shared log, then does whatever the test gave it to do.
struct Writer : Object {
  Writer(std::string& log, char letter) : log(log), letter(letter) {}

  void write() {
    log += letter;
    if (then) {
      then();
    }
  }
  void shout() { log += '!'; }

  std::string& log;
  char letter;
  std::function<void()> then;
};

struct SignalTest : testing::Test {
  std::string dispatched() {
    log.clear();
    signal.dispatch();
    return log;
  }

  void addAll() {
    for (const auto& writer : {a, b, c}) {
      signal.add({writer, &Writer::write});
    }
  }

  std::string log;
  Signal<> signal;
  Ref<Writer> a = make<Writer>(log, 'a');
  Ref<Writer> b = make<Writer>(log, 'b');
  Ref<Writer> c = make<Writer>(log, 'c');
};

TEST_F(SignalTest, AListenerIsItsObjectAndItsMethod) {
  addAll();
  addAll();
  signal.add({a, &Writer::shout});
  EXPECT_EQ(dispatched(), "abc!");

  signal.remove({a, &Writer::write});
  EXPECT_EQ(dispatched(), "bc!");
}

TEST_F(SignalTest, ChangesDuringADispatchNeverCallTheListenersTheyTouch) {
  addAll();
  // The removed b loses its turn, and a, added again at the back, waits for the next dispatch:
  // first "ac", then "ca".
  a->then = [&] {
    signal.remove({b, &Writer::write});
    signal.remove({a, &Writer::write});
    signal.add({a, &Writer::write});
  };
  EXPECT_EQ(dispatched(), "ac");
  EXPECT_EQ(dispatched(), "ca");
}

TEST_F(SignalTest, DisposedAndDestroyedOwnersAreDroppedAndMayComeBack) {
  const auto before = liveListenerCount();
  addAll();
  // Here b is disposed but still referenced, while c loses its last reference, so of the three
  // listeners a alone still counts.
  a->then = [&] {
    b->dispose();
    c.reset();
  };
  EXPECT_EQ(dispatched(), "a");
  EXPECT_EQ(liveListenerCount(), before + 1);

  a->then = nullptr;
  signal.add({b, &Writer::write});
  EXPECT_EQ(dispatched(), "ab");
}

TEST_F(SignalTest, ADroppedListenerLetsGoOfWhatItHeld) {
  auto held = make<Object>();
  const Weak<Object> weak = held;
  // After the reset below the capture is the sole owner of the object, so weak empties once the
  // signal lets the callback go.
  signal.add({a.get(), [held] {}});
  held.reset();
  a->dispose();
  EXPECT_EQ(dispatched(), "");
  EXPECT_FALSE(weak);
}

TEST(CallbackTest, TheOwnerAndItsSignalMayBeReleasedInsideTheCall) {
  struct Button : Object {
    Signal<int> triggered;
    int presses = 0;
  };
  auto button = make<Button>();
  const Weak<Button> weak = button;
  // A raw self avoids a cycle of ownership, and using it after the reset relies on the dispatch
  // keeping the button alive until the call returns.
  button->triggered.add({button.get(), [&, self = button.get()](int count) {
                           self->dispose();
                           button.reset();
                           self->presses += count;
                           EXPECT_TRUE(weak);
                         }});
  button->triggered.dispatch(2);
  EXPECT_FALSE(weak);
}

TEST(CallbackTest, WorksFromAConstructorButNotDuringDestruction) {
  struct Listener : Object {
    Listener(Signal<int>& signal, int& calls) : signal(signal), calls(calls) {
      signal.add({this, &Listener::count});
      signal.dispatch(0);
    }
    // This dispatch must add nothing: the 2 calls come from the constructor and from the dispatch
    // after it.
    ~Listener() override { signal.dispatch(0); }
    void count() { ++calls; }

    Signal<int>& signal;
    int& calls;
  };
  Signal<int> signal;
  int calls = 0;
  auto listener = make<Listener>(signal, calls);
  signal.dispatch(0);
  listener.reset();
  EXPECT_EQ(calls, 2);
}

} // namespace
} // namespace base

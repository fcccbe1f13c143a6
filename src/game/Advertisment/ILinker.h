#pragma once

namespace game {

/// Opens pages of the device's application store.
class ILinker {
public:
  virtual ~ILinker() = default;

  virtual bool IsOpenPublisherPageEnabled() const = 0;
  virtual void OpenPublisherPage() = 0;
  virtual bool IsOpenAppPageEnabled() const = 0;
  virtual void OpenAppPage() = 0;
};

/// The store links of a device that has no store.
class LinkerBase : public ILinker {
public:
  bool IsOpenPublisherPageEnabled() const override { return false; }
  void OpenPublisherPage() override {}
  bool IsOpenAppPageEnabled() const override { return false; }
  void OpenAppPage() override {}
};

} // namespace game

#pragma once

#include "game/MlotekPackage/Hammers/HammerBase.h"
#include "game/MlotekPackage/Hammers/TrackingSystem.h"

#include <optional>

namespace game {

/// A hammer that surrounds the heroine with arrows pointing at the enemies.
class TrackingHammer : public HammerBase {
public:
  using HammerBase::HammerBase;

  void Dispose() override;
  void Update() override;
  void Clear() override;

protected:
  virtual bool isTracking() const = 0;

private:
  void modelParsed() override;

  std::optional<TrackingSystem> _trackingSystem;
};

/// Hammer 1: its arrows are a help for the first level only.
class PrimaryHammer final : public TrackingHammer {
public:
  using TrackingHammer::TrackingHammer;

private:
  bool isTracking() const override;
};

/// Hammer 7: its arrows never stop.
class ToyHammer final : public TrackingHammer {
public:
  using TrackingHammer::TrackingHammer;

private:
  bool isTracking() const override { return true; }
};

} // namespace game

#pragma once

#include "drive/Driver.h"
#include "game/Enemies/Malpa.h"
#include "game/PoziomyPackage/Poziom.h"

/// Sends every enemy away as it enters, until the play is decided. False if it never is.
inline bool clearEveryWave(drive::Driver& driver) {
  using game::Poziom;
  constexpr int wholeLevel = 20000;
  return driver.runUntil(
      [] {
        for (const auto& malpa : Poziom::Wave(Poziom::AktywneMalpy())) {
          if (malpa->hasEntered()) {
            malpa->terminate();
          }
        }
        return Poziom::outcome().has_value();
      },
      wholeLevel);
}

#pragma once

#include "game/Enemies/Malpa.h"
#include "game/MlotekPackage/Hits/StandardHit.h"
#include "game/MlotekPackage/Hits/WhirlHit.h"
#include "game/MlotekPackage/Mlotek.h"
#include "game/PoziomyPackage/Poziom.h"
#include "game/Teren.h"
#include "game/World.h"
#include "support/GameTest.h"

#include <deque>

namespace game {

struct EnemyKind {
  const char* label;
  MonkeyMeshTypes mesh;
  MonkeyMoveTypes movement;
  MonkeyHitTypes helmet = MonkeyHitTypes::EMPTY_MONKEY;
};

namespace kinds {

using enum MonkeyMeshTypes;
using enum MonkeyMoveTypes;
using enum MonkeyHitTypes;

inline constexpr EnemyKind monkey{"monkey", MONKEY, CHODZENIE};
inline constexpr EnemyKind helmet{"helmet", MONKEY, CHODZENIE, MONKEY_WITH_HELMET};
inline constexpr EnemyKind bike{"bike", MONKEY, JAZDA};
inline constexpr EnemyKind helmetBike{"helmet and bike", MONKEY, JAZDA, MONKEY_WITH_HELMET};
inline constexpr EnemyKind parachute{"parachute", MONKEY, LATANIE};
inline constexpr EnemyKind helmetParachute{"helmet and parachute", MONKEY, LATANIE,
                                           MONKEY_WITH_HELMET};
inline constexpr EnemyKind gorilla{"gorilla", GORILA, CHODZENIE};
inline constexpr EnemyKind flaggedGorilla{"gorilla, helmet flag", GORILA, CHODZENIE,
                                          MONKEY_WITH_HELMET};
inline constexpr EnemyKind bikeGorilla{"gorilla on a bike", GORILA, JAZDA};
inline constexpr EnemyKind parachuteGorilla{"gorilla with parachute", GORILA, LATANIE};
inline constexpr EnemyKind rocket{"rocket", ROCKET, CHODZENIE};

inline constexpr std::array all{monkey,      helmet,           bike,    helmetBike,
                                parachute,   helmetParachute,  gorilla, flaggedGorilla,
                                bikeGorilla, parachuteGorilla, rocket};

} // namespace kinds

enum class Blow { Smash, Graze, Whirl };

/// A running level on flat ground, in which only the test's own enemies appear.
class EnemyTest : public GameTest {
protected:
  /// In world units, the spawn point first.
  using Route = MalpaSettings::Path;

  /// Along -x, well clear of the bananas.
  static inline const Route passingBy{{950, -400}, {900, -400}, {-950, -400}};
  static inline const Route throughTheCentre{{600, 0}, {0, 0}, {-2500, 0}};

  void SetUp() override {
    drive::saves::returningPlayer();
    playEmptyLevel();
    World::teren->disposeTeren();
  }

  /// The first wave stays on the books but never comes, so the level goes on for ever.
  void playEmptyLevel(int nr = 0, TimeOfDay pora = TimeOfDay::MORNING) {
    play(nr, pora);
    for (const auto& enemy : Poziom::AktywneMalpy()) {
      enemy->reset();
    }
  }

  static Poziom& level() { return *World::instance()->AktywnyPoziom(); }

  /// Returns when the enemy has entered, before its first step. Pass an enemy to use it again.
  Malpa& spawn(const EnemyKind& kind, const Route& route = passingBy, Malpa* pooled = nullptr) {
    MalpaSettings& record = _records.emplace_back(0, TimeOfDay::MORNING, 0, kind.mesh, 0, 0,
                                                  kind.helmet, kind.movement, 1, Route());
    record.path = route;
    record.x = route.front().x;
    record.z = route.front().y;
    Malpa& enemy = pooled ? *pooled : *_enemies.emplace_back(base::make<Malpa>());
    enemy.UseSettings(level(), record);
    enemy.Dodaj(level());
    EXPECT_TRUE(game().runUntil([&] { return enemy.hasEntered(); }));
    return enemy;
  }

  /// On the route that passes by, on the ground and with room to be thrown.
  Malpa& spawnWithinReach(const EnemyKind& kind, Malpa* pooled = nullptr) {
    Malpa& enemy = spawn(kind, passingBy, pooled);
    EXPECT_TRUE(game().runUntil([&] { return enemy.x() < 700; }));
    return enemy;
  }

  /// A ring of strength 70 from a strike at full power, or a whirl in the enemy's way.
  static void strike(const Malpa& enemy, Blow blow) {
    if (blow == Blow::Whirl) {
      Hit::launch<WhirlHit>(100, enemy.position() - base::Vec3(60, 0, 0), 1);
      return;
    }
    const double aside = blow == Blow::Graze ? Mlotek::SmashDistance() + 10 : 0;
    Hit::launch<StandardHit>(95, enemy.position() - base::Vec3(0, 0, aside), 1, 100);
  }

  bool runUntilGone(const Malpa& enemy, int patience = 2000) {
    return game().runUntil([&] { return !enemy.hasEntered(); }, patience);
  }

  /// The nodes of one kind at or under `node`, each before its children.
  template <class Kind> static std::vector<const Kind*> under(const scene::Node& node) {
    std::vector<const Kind*> found;
    if (const auto* match = dynamic_cast<const Kind*>(&node)) {
      found.push_back(match);
    }
    for (const auto& child : node.children()) {
      std::ranges::copy(under<Kind>(*child), std::back_inserter(found));
    }
    return found;
  }

  /// The meshes of that name at or under `node`, or all of them.
  static std::vector<const scene::Mesh*> meshes(const scene::Node& node,
                                                const std::string& name = "") {
    std::vector<const scene::Mesh*> found = under<scene::Mesh>(node);
    if (!name.empty()) {
      std::erase_if(found, [&](const scene::Mesh* mesh) { return mesh->name != name; });
    }
    return found;
  }

private:
  std::deque<MalpaSettings> _records;
  std::vector<base::Ref<Malpa>> _enemies;
};

} // namespace game

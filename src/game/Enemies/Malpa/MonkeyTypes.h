#pragma once

// What an enemy is, wears and travels by. The numbers appear in the level data.
namespace game {

/// The model: a monkey, a gorilla or a monkey on a rocket.
enum class MonkeyMeshTypes { MONKEY, GORILA, ROCKET };

/// Whether a monkey wears a helmet. Gorillas and rocket monkeys ignore it.
enum class MonkeyHitTypes { EMPTY_MONKEY, MONKEY_WITH_HELMET };

/// On foot, on an electric bike or by parachute.
enum class MonkeyMoveTypes { CHODZENIE, JAZDA, LATANIE };

} // namespace game

#pragma once

#include <string>
#include <vector>

/// The achievements' ids, as the installed controller's platform knows them.
namespace game::AchievementIds {

inline constexpr unsigned count = 23;

/// `number` is 1 to `count`.
std::string mapped(unsigned number);
/// All of them, in the order in which they are listed.
std::vector<std::string> GetAchievementsIds();

// clang-format off
inline std::string Begginer() { return mapped(1); }
inline std::string Smasher() { return mapped(2); }
inline std::string ExpertSmasher() { return mapped(3); }
inline std::string InsaneSmasher() { return mapped(4); }
inline std::string Smashator() { return mapped(5); }
inline std::string GoodPlayer() { return mapped(6); }
inline std::string AwesomePlayer() { return mapped(7); }
inline std::string BestPlayerEver() { return mapped(8); }
inline std::string HelmetFan() { return mapped(9); }
inline std::string HelmetLover() { return mapped(10); }
inline std::string HelmetCollector() { return mapped(11); }
inline std::string GorillaSmasher() { return mapped(12); }
inline std::string GorillaHunter() { return mapped(13); }
inline std::string GorillaButcher() { return mapped(14); }
inline std::string GorillaExterminator() { return mapped(15); }
inline std::string CoinCollector() { return mapped(16); }
inline std::string RichMan() { return mapped(17); }
inline std::string DoubleSmasher() { return mapped(18); }
inline std::string TripleSmasher() { return mapped(19); }
inline std::string MasterOfAtack() { return mapped(20); }
inline std::string HammersCollector() { return mapped(21); }
inline std::string GetOutOfTheWay() { return mapped(22); }
inline std::string Whirlmania() { return mapped(23); }
// clang-format on

} // namespace game::AchievementIds

#pragma once

#include <nlohmann/json_fwd.hpp>

/// What the driver tells of the game; docs/driver.md explains the fields.
namespace drive {

class Driver;

nlohmann::json stateReport(const Driver& driver);
nlohmann::json uiReport(const Driver& driver);
nlohmann::json statsReport();

} // namespace drive

#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace drive {

class Driver;

/// Carries out one line of the command language (docs/driver.md) and returns its answer. A command
/// that cannot be carried out is answered with "ok": false; an error of the game's own is thrown
/// on.
nlohmann::json execute(Driver& driver, const std::string& line);

} // namespace drive

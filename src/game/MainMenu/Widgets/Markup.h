#pragma once

#include <optional>
#include <string>

namespace game {

/// `text` as HTML in the game's yellow, at `size` if one is given.
std::string highlighted(const std::string& text, std::optional<double> size = {});

} // namespace game

#pragma once

#include <string>

/// The advice shown after a lost level.
namespace game::HintText {

/// The next of five hints in turn, as HTML.
std::string GetHintText();

} // namespace game::HintText

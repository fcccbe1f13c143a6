/*
 * Raises the error for a missing item outside the templates, reporting only the list's length.
 */
#include "game/Utils/VectorUtils.h"

#include "base/Error.h"

namespace game::VectorUtils {

void throwMissingItem(std::size_t listSize) {
  throw base::Error("Can't remove item: [item] from list: [" + std::to_string(listSize) +
                    " items] there is no such item in this list.");
}

} // namespace game::VectorUtils

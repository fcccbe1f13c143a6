#pragma once

#include <string>
#include <vector>

namespace runtime {

/// Hands the address to the browser or the store. An empty one opens nothing and is reported.
void openAddress(const std::string& address);

/// Every address asked for so far, empty ones included.
const std::vector<std::string>& openedAddresses();

/// Off until a real window opens: addresses are then only listed.
void setBrowserEnabled(bool enabled);

} // namespace runtime

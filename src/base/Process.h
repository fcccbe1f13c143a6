#pragma once

namespace base {

/// Ends the process without running static destructors. The game's class-wide objects refer to one
/// another and to the GL context in no fixed order, and none of them holds anything unsaved.
[[noreturn]] void endProcess(int exitCode);

} // namespace base

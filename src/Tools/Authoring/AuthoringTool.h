#pragma once

#include <ostream>
#include <span>
#include <string>

namespace Duskar::Tools {

/// The command line of the authoring tool: the operations that shape the world's authored data between launches of
/// the game, run on a content folder. Each one changes only what it is about, saves a file by writing a copy beside it
/// and moving that into place, and leaves a file alone when its text would stay the same. When anything is wrong it
/// says what, saves nothing and fails.
class AuthoringTool {
public:
    /// `arguments` leaves out the program's name. Gives the exit status.
    static int Run(std::span<const std::string> arguments, std::ostream& out, std::ostream& err);
};

} // namespace Duskar::Tools

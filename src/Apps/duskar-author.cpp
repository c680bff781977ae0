// The authoring tool: the operations that shape the world's content between launches. See duskar-author --help.

#include "Tools/Authoring/AuthoringTool.h"

#include <iostream>
#include <vector>

int main(int argumentCount, char** arguments) {
    const std::vector<std::string> given(arguments + 1, arguments + argumentCount); // NOLINT(*-pointer-arithmetic)
    return Duskar::Tools::AuthoringTool::Run(given, std::cout, std::cerr);
}

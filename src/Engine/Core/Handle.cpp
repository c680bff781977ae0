/*
 * Words the error for using a handle without a live object, telling a destroyed object from a
 * handle never set.
 */
#include "Engine/Core/Handle.h"

#include "Engine/Core/Format.h"

#include <stdexcept>

namespace Engine {

void ThrowDeadHandle(std::string_view typeName, bool wasSet) {
    throw std::logic_error(wasSet ? Format("the {} behind a handle has been destroyed", typeName)
                                  : Format("a handle to a {} was never set", typeName));
}

} // namespace Engine

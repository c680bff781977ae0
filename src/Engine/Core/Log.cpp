/*
 * Sends each log line to the running launch's device, or to standard error while no launch exists.
 */
#include "Engine/Core/Log.h"

#include "Engine/Runtime.h"

#include <cstdio>

namespace Engine::Log {

void Write(LogLevel level, std::string_view line) {
    if (Runtime::Exists()) {
        Runtime::Current().GetDevice().log.Write(level, line);
    } else {
        fmt::print(stderr, "{}\n", line);
    }
}

void Unhandled(std::string_view source, const std::exception_ptr& error) {
    try {
        // Rethrowing lets the catch clauses tell the error's type; the pointer must not be null.
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        Error("[Engine]: unhandled error in {}: {}", source, exception.what());
    } catch (...) {
        Error("[Engine]: unhandled error in {}", source);
    }
}

} // namespace Engine::Log

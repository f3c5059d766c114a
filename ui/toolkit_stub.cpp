/*
 * Defines RuntimeError to abort the process, ignoring both its code and its message.
 */
#include "ui/toolkit.h"

#include <cstdlib>

[[noreturn]] void RuntimeError(RuntimeErrorCode, std::string_view) { std::abort(); }

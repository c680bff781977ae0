#pragma once

#include "Foundation/UIManagement/Window.h"

namespace Orvane::UIManagement {

/// The window at the bottom of an app's stack. It behaves like any other.
class MainWindow : public Window {};

} // namespace Orvane::UIManagement

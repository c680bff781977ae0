#pragma once

#include "Engine/Core/LaunchStatic.h"
#include "Engine/UI/Button.h"

#include <algorithm>

namespace Telvo::Ui::Utils {

/// Can hold back the clicks of every `UiButtonImproved` but a few. Nothing in the game turns it on.
class UiButtonsLock {
public:
    static bool IsLocked(Engine::Button& button) { return Instance()._locked && !IsException(button); }

    static void ExceptThis(Engine::Button& button) {
        if (!IsException(button)) {
            Instance()._exceptions.emplace_back(button);
        }
    }
    static void ClearExceptions() { Instance()._exceptions.clear(); }

private:
    static UiButtonsLock& Instance() { return Engine::LaunchStatic<UiButtonsLock>(); }
    static bool IsException(Engine::Button& button) {
        return std::ranges::find(Instance()._exceptions, Engine::Handle(button)) != Instance()._exceptions.end();
    }

    bool _locked = false;
    std::vector<Engine::Handle<Engine::Button>> _exceptions;
};

} // namespace Telvo::Ui::Utils

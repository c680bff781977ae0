#pragma once

#include "Engine/UI/Label.h"
#include "Foundation/UIManagement/AnimatedPopupWindow/AnimatedPopupWindow.h"

namespace Telvo::Meta {

/// A message with an OK button. OK closes it and, once it has shrunk away, runs the action that came with the message.
class GeneralMessagePopup final : public Orvane::UIManagement::AnimatedPopupWindow {
public:
    static void DeclareFields(Engine::Fields<GeneralMessagePopup>& fields);

    void Setup(const std::string& msg, std::function<void()> onOk = {});
    void OnOkClicked();

private:
    Engine::Handle<Engine::Label> messageText;
    std::function<void()> _onOk;
};

} // namespace Telvo::Meta

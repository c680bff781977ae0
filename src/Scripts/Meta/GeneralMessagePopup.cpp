#include "Scripts/Meta/GeneralMessagePopup.h"

namespace Telvo::Meta {

void GeneralMessagePopup::DeclareFields(Engine::Fields<GeneralMessagePopup>& fields) {
    fields.Inherit<AnimatedPopupWindow>().Add("messageText", &GeneralMessagePopup::messageText);
    fields.Operation("OnOkClicked", &GeneralMessagePopup::OnOkClicked);
}

void GeneralMessagePopup::Setup(const std::string& msg, std::function<void()> onOk) {
    messageText->text = msg;
    _onOk = std::move(onOk);
}

void GeneralMessagePopup::OnOkClicked() {
    // Close runs its callback after the closing animation and before the popup leaves the stack; an empty one is
    // skipped there.
    Close(std::move(_onOk));
}

} // namespace Telvo::Meta

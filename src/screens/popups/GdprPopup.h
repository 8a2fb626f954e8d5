#pragma once
// The consent notice: links to the privacy policy and the terms of use; closing it, any way, accepts it.
// A new copy each time, destroyed when closed; the back key closes (and so accepts) it.
#include "dialogs/Dialog.h"

namespace engine {
class GameObject;
}

class GdprPopup : public Dialog {
public:
    void Close() override;
    // Bound to the link buttons; opening a document does not accept.
    void OpenPrivacyPolicy();
    void OpenTermsOfUse();
};

GdprPopup* BuildGdprPopup(engine::GameObject& root);

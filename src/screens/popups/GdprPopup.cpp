/*
 * Shows the consent notice and reports its acceptance to GdprManager. Acceptance hangs on Close
 * itself, not on the accept button, which merely calls Close; the two link buttons go to the
 * manager without closing anything.
 */
#include "screens/popups/GdprPopup.h"

#include "dialogs/DialogKit.h"
#include "dialogs/MyButton.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "services/consent/GdprManager.h"

using namespace services;

// The dialog closes even without a manager, so the player is not held up by the notice; only the
// acceptance is lost. Any new way to dismiss the notice has to go through here to count as
// accepted.
void GdprPopup::Close() {
    Dialog::Close();
    if (GdprManager* gdpr = GdprManager::Instance())
        gdpr->Accept();
    else
        engine::Log::Error("[GdprPopup]. No consent manager; the notice is not remembered");
}

void GdprPopup::OpenPrivacyPolicy() {
    if (GdprManager* gdpr = GdprManager::Instance()) gdpr->OpenPrivacyPolicyUrl();
}

void GdprPopup::OpenTermsOfUse() {
    if (GdprManager* gdpr = GdprManager::Instance()) gdpr->OpenTermsOfUseUrl();
}

GdprPopup* BuildGdprPopup(engine::GameObject& root) {
    using namespace ui;
    kit::DialogFrame frame = kit::BuildFrame(root, "Consent/Title", 920);
    auto& popup = root.AddComponent<GdprPopup>();
    popup.title = &frame.title->gameObject();
    kit::AddShowHideAnimation(popup, frame);
    engine::GameObject& panel = *frame.panel;
    // The icon and message are placed from the frame's top and the buttons from its bottom, so a
    // change of the frame's height moves the two groups apart or together without disturbing
    // either.
    const float top = frame.Top();

    kit::AddIcon(panel, "Icon", "check", {0, top - 140}, 100);
    // Room for four lines: the notice is long in some languages.
    popup.message = &kit::AddLabel(panel, "Message", "Consent/Text", {0, top - 335}, {530, 260}).gameObject();

    engine::Ref<GdprPopup> self(&popup);
    // The fields are given by position, so their order must match ButtonLook's declaration.
    kit::ButtonLook privacy{
        "PrivacyPolicyButton", "Legal/PrivacyPolicy", {0, frame.Bottom() + 336}, kit::ButtonKind::Quiet, 520, nullptr,
        style::MIN_TOUCH};
    kit::OnClick(kit::AddButton<MyButton>(panel, privacy), [self] {
        if (GdprPopup* p = self.Get()) p->OpenPrivacyPolicy();
    });
    kit::ButtonLook terms{
        "TermsOfUseButton", "Legal/TermsOfUse", {0, frame.Bottom() + 236}, kit::ButtonKind::Quiet, 520, nullptr,
        style::MIN_TOUCH};
    kit::OnClick(kit::AddButton<MyButton>(panel, terms), [self] {
        if (GdprPopup* p = self.Get()) p->OpenTermsOfUse();
    });
    kit::OnClick(kit::AddButton<engine::Button>(panel, {"AcceptButton", "Consent/Accept", {0, frame.Bottom() + 100}}),
                 [self] {
                     if (GdprPopup* p = self.Get()) p->Close();
                 });
    return &popup;
}

/*
 * Finds a dialog's children by name to fill in texts and button actions, and gives back its layer
 * on closing.
 */
#include "framework/dialogs/Dialog.h"

#include "framework/ui/ub.h"

namespace hexfront {

void Dialog::SetText(std::string_view child, std::string_view text) const {
    ub::SearchChildText(*root, child)->SetText(text);
}

void Dialog::SetAction(std::string_view child, Action action) const {
    ub::SetOnClickListener(*ub::SearchChildButton(*root, child), std::move(action));
}

void Dialog::CloseOnClick(std::string_view child, Action before, Action after) const {
    // The lambda copies the handle, since the caller's may be gone by the time of the click.
    OnClick(child, [dialog = *this, before, after] {
        before();
        dialog.Close();
        after();
    });
}

void Dialog::Hide() const {
    // Once hidden, its layer may have gone to another dialog.
    if (!*this || !root->IsActive()) return;
    root->SetActive(false);
    layer->SetEnabled(false);
}

void Dialog::Close() const {
    // Must come before Destroy: Hide does nothing for a doomed root, and the layer would stay
    // enabled.
    Hide();
    if (root) root->Destroy();
}

}  // namespace hexfront

#pragma once

#include <string_view>

#include "engine/Prelude.h"
#include "engine/ui/Image.h"

namespace hexfront {

/// An open dialog: its root, and the dimmer of the layer that it holds. It is a handle, and is passed by
/// value.
struct Dialog {
    explicit operator bool() const { return root && !root->IsDoomed(); }

    void SetText(std::string_view child, std::string_view text) const;

    /// Gives the button of that name its one action, which goes with the dialog.
    template <std::invocable F>
    void OnClick(std::string_view child, F action) const {
        SetAction(child, {root, std::move(action)});
    }

    /// The button runs `before`, closes the dialog and runs `after`.
    void CloseOnClick(std::string_view child, Action before = nullptr, Action after = nullptr) const;

    /// Frees the layer. The dialog stays hidden until it is closed.
    void Hide() const;
    void Close() const;

    Ref<Object> root;
    Ref<Image> layer;

private:
    void SetAction(std::string_view child, Action action) const;
};

}  // namespace hexfront

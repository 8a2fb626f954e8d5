/*
 * Holds one bool and mirrors it onto two optional objects, so one look replaces the other. Init
 * sets the value silently; a click also reports it.
 */
#include "screens/popups/SimpleToggle.h"

#include "dialogs/ButtonSound.h"

void SimpleToggle::Init(bool value, std::function<void(bool)> callback) {
    _value = value;
    _action = std::move(callback);
    Refresh();
}

void SimpleToggle::Refresh() {
    if (auto* on = _onStateRoot.Get()) on->SetActive(_value);
    if (auto* off = _offStateRoot.Get()) off->SetActive(!_value);
}

void SimpleToggle::OnButtonClick() {
    _value = !_value;
    Refresh();
    if (_action) _action(_value);
    ui::PlayDefaultButtonSound();
}

#pragma once
// The daily gift (dialog DailyGift): pays 80 keys the moment it opens and saves, and tells the chest button
// when it closes. A second instance replaces the first; the live one is kept across scenes.
#include "dialogs/SingleInstanceDialog.h"

namespace engine {
class GameObject;
}

class DailyBonusPopup : public SingleInstanceDialog<DailyBonusPopup> {
public:
    void OnEnable() override;
    void Close() override;

    static DailyBonusPopup* Build(engine::GameObject& root);
};

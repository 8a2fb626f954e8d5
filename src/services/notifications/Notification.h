#pragma once
// One notification the game may schedule while it is away: whether to show it, its texts and its delay. A
// definition may remember its on/off switch in stored preferences.
#include <cstdint>
#include <string>

#include "engine/Component.h"

namespace services {

class INotificationLocalization;

class Notification : public engine::Component {
public:
    void Init(INotificationLocalization* localization) { _localization = localization; }
    bool IsEnabled() const { return _isEnabled; }
    // Sets the switch and stores it (where the definition keeps one).
    void SetEnabled(bool isEnabled);
    // Reads the stored switch (where the definition keeps one).
    void Load();

    virtual bool NeedShow() const = 0;
    virtual std::string Title() const = 0;
    virtual std::string Message() const = 0;
    virtual int32_t Seconds() const = 0;

protected:
    virtual std::string SaveKey() const = 0;
    virtual bool NeedSave() const = 0;
    INotificationLocalization* Localization() const { return _localization; }

private:
    void Save();

    INotificationLocalization* _localization = nullptr;
    bool _isEnabled = true;
};

}  // namespace services

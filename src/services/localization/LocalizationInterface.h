#pragma once
// What the user interface needs of the localization: the service-message terms and a way to translate.
#include <string>
#include <string_view>

#include "services/localization/LocalizationPredefineKey.h"

namespace services {

class ILocalization {
public:
    virtual ~ILocalization() = default;
    virtual const LocalizationPredefineKey& PredefineKey() const = 0;
    virtual std::string LocalizeText(std::string_view key) = 0;
};

}  // namespace services

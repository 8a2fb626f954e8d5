#pragma once
// The two fixed texts the framework's services need, without knowing where texts come from.
#include <string>

namespace services {

class ICoreLocalization {
public:
    virtual ~ICoreLocalization() = default;
    virtual std::string NoInternetAvailableMessage() = 0;
};

class INotificationLocalization {
public:
    virtual ~INotificationLocalization() = default;
    virtual std::string LongTimeNotificationMessage() = 0;
};

}  // namespace services

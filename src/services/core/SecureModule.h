#pragma once
// The process-wide security module that protected values scramble through, and its registry.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace services {

// A module registers itself when it wakes; a second one destroys its own object.
class SecurityModuleEntity : public engine::Component {
public:
    ~SecurityModuleEntity() override;

    virtual std::string EncryptInt(int32_t value) const = 0;
    virtual int32_t DecryptInt(std::string_view encryptedString, int32_t defValue) const = 0;
    virtual std::string EncryptLong(int64_t value) const = 0;
    virtual int64_t DecryptLong(std::string_view encryptedString, int64_t defValue) const = 0;
    virtual std::string EncryptFloat(float value) const = 0;
    virtual float DecryptFloat(std::string_view encryptedString, float defValue) const = 0;
    virtual std::string EncryptDouble(double value) const = 0;
    virtual double DecryptDouble(std::string_view encryptedString, double defValue) const = 0;

    void Awake() override;
    void OnDestroy() override;
};

class SecurityModule {
public:
    static SecurityModuleEntity* Instance() { return _instance; }
    // Looked up once: the registered module, else the first active module among the loaded objects.
    static bool HasInstance();
    static void SetInstance(SecurityModuleEntity* instance);

private:
    static inline SecurityModuleEntity* _instance = nullptr;
    static inline bool _isHasInstanceChecked = false;
    static inline bool _hasInstance = false;
};

}  // namespace services

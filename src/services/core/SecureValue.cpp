/*
 * Converts a value to and from its stored text through the registered module, asking for that
 * module on each access. Cipher picks the module's matching pair of methods at compile time.
 */
#include "services/core/SecureValue.h"

#include "services/core/SecureModule.h"

namespace services {

namespace {
// Left undefined on purpose of the specialisations below: any other type fails to compile.
template <typename T>
struct Cipher;
template <>
struct Cipher<int32_t> {
    static std::string Encrypt(const SecurityModuleEntity& m, int32_t v) { return m.EncryptInt(v); }
    // Text that cannot be decoded or parsed reads as 0, the same as having no module.
    static int32_t Decrypt(const SecurityModuleEntity& m, const std::string& d) { return m.DecryptInt(d, 0); }
};
template <>
struct Cipher<int64_t> {
    static std::string Encrypt(const SecurityModuleEntity& m, int64_t v) { return m.EncryptLong(v); }
    static int64_t Decrypt(const SecurityModuleEntity& m, const std::string& d) { return m.DecryptLong(d, 0); }
};
template <>
struct Cipher<float> {
    static std::string Encrypt(const SecurityModuleEntity& m, float v) { return m.EncryptFloat(v); }
    static float Decrypt(const SecurityModuleEntity& m, const std::string& d) { return m.DecryptFloat(d, 0.0f); }
};
template <>
struct Cipher<double> {
    static std::string Encrypt(const SecurityModuleEntity& m, double v) { return m.EncryptDouble(v); }
    static double Decrypt(const SecurityModuleEntity& m, const std::string& d) { return m.DecryptDouble(d, 0.0); }
};
}  // namespace

template <typename T>
T SecureValue<T>::Value() const {
    if (!SecurityModule::HasInstance()) return T{};
    return Cipher<T>::Decrypt(*SecurityModule::Instance(), _data);
}

template <typename T>
void SecureValue<T>::SetValue(T value) {
    // The earlier text stays in place, so once a module is there a read gives the older value.
    if (!SecurityModule::HasInstance()) return;
    _data = Cipher<T>::Encrypt(*SecurityModule::Instance(), value);
}

// The member bodies are visible only here, so a new type needs a Cipher, a line here and an extern
// line in the header.
template class SecureValue<int32_t>;
template class SecureValue<int64_t>;
template class SecureValue<float>;
template class SecureValue<double>;

}  // namespace services

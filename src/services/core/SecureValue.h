#pragma once
// Protected values: a game counter kept in memory only as its scrambled text, converted through
// the security module on every read and write. With no module, reads give 0 and writes are lost.
#include <cstdint>
#include <string>

namespace services {

template <typename T>
class SecureValue {
public:
    SecureValue() = default;
    explicit SecureValue(T startValue) { SetValue(startValue); }

    T Value() const;
    void SetValue(T value);
    const std::string& GetData() const { return _data; }

private:
    std::string _data;
};

extern template class SecureValue<int32_t>;
extern template class SecureValue<int64_t>;
extern template class SecureValue<float>;
extern template class SecureValue<double>;

using SecureInt = SecureValue<int32_t>;
using SecureLong = SecureValue<int64_t>;
using SecureFloat = SecureValue<float>;
using SecureDouble = SecureValue<double>;

}  // namespace services

/*
 * Views the datagram in place and drops both result and rejection reason, so only a crash or
 * escaping exception fails.
 */
#include <span>
#include <string>

#include "FuzzEntries.h"
#include "services/time/StandardServerTimeGetter.h"

using namespace services;

namespace FuzzEntries {

int NtpReply(const uint8_t* data, size_t size) {
    std::string whyRejected;
    StandardServerTimeGetter::ReadReply(std::span<const uint8_t>(data, size), whyRejected);
    return 0;
}

}  // namespace FuzzEntries

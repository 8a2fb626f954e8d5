/*
 * Reads a file into memory under a size limit and reports failure as a message instead of throwing
 * one of its own. The checks run from cheapest to dearest, so the buffer is allocated only once
 * the size is known to fit.
 */
#include "rules/input/InputLimitRules.h"

#include <fstream>
#include <system_error>

namespace InputLimitRules {

std::string TooLargeMessage(std::string_view what, size_t size, size_t limit) {
    return std::string(what) + " is " + std::to_string(size) + " bytes, more than the " + std::to_string(limit) +
           " it may have";
}

FileText ReadFileUpTo(const std::filesystem::path& path, size_t maxBytes) {
    // A FIFO would hold the open for ever, a device hand over endless bytes: only a regular file is read.
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    // A missing path or a failed status query passes through here and is left to the open below.
    if (!error && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        return {std::nullopt, path.string() + " is not a regular file"};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {std::nullopt, path.string() + " cannot be opened"};
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // tellg gives -1 on failure, which the cast to size_t below would turn into a huge size.
    if (size < 0) return {std::nullopt, path.string() + " cannot be read"};
    if (static_cast<size_t>(size) > maxBytes)
        return {std::nullopt, TooLargeMessage(path.string(), static_cast<size_t>(size), maxBytes)};
    in.seekg(0, std::ios::beg);
    std::string text(static_cast<size_t>(size), '\0');
    // A short read also fails the stream, so partial text is never returned; an empty file yields
    // an empty string, not an error.
    if (size > 0 && !in.read(text.data(), size)) return {std::nullopt, path.string() + " cannot be read"};
    return {std::move(text), {}};
}

}  // namespace InputLimitRules

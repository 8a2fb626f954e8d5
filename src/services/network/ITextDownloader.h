#pragma once
// One HTTP GET of a text.
#include <functional>
#include <string>

namespace services {

class ITextDownloader {
public:
    using Callback = std::function<void(const std::string& text)>;
    virtual ~ITextDownloader() = default;
    // The callback gets the body text, or empty text on failure, on the main thread.
    virtual void DownloadText(const std::string& url, Callback callback) = 0;
};

}  // namespace services

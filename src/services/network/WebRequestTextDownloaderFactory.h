#pragma once
// The factory of this program: web-request downloaders that call back on the main thread.
#include <memory>

#include "services/network/BaseTextDownloaderFactory.h"

namespace services {

class MainThreadQueue;

class WebRequestTextDownloaderFactory final : public BaseTextDownloaderFactory {
public:
    explicit WebRequestTextDownloaderFactory(std::shared_ptr<MainThreadQueue> mainThread)
        : _mainThread(std::move(mainThread)) {}
    std::unique_ptr<ITextDownloader> CreateTextDownloader(IGameLogger* logger) override;

private:
    std::shared_ptr<MainThreadQueue> _mainThread;
};

}  // namespace services

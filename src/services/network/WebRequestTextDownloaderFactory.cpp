/*
 * Gives each new downloader the logger passed in and a share of the factory's one main-thread
 * queue.
 */
#include "services/network/WebRequestTextDownloaderFactory.h"

#include "services/network/WebRequestTextDownloader.h"

namespace services {

std::unique_ptr<ITextDownloader> WebRequestTextDownloaderFactory::CreateTextDownloader(IGameLogger* logger) {
    return std::make_unique<WebRequestTextDownloader>(logger, _mainThread);
}

}  // namespace services

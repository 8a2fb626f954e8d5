/*
 * Gives each new downloader the caller's logger and the factory's own main-thread queue.
 */
#include "services/WebRequestTextDownloaderFactory.h"

#include "services/WebRequestTextDownloader.h"

std::unique_ptr<ITextDownloader> WebRequestTextDownloaderFactory::CreateTextDownloader(IGameLogger* logger) {
    return std::make_unique<WebRequestTextDownloader>(logger, _mainThread);
}

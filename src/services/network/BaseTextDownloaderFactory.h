#pragma once
// Makes text downloaders; the network manager holds one, so the kind of downloader is configuration.
#include <memory>

#include "services/network/ITextDownloader.h"

namespace services {

class IGameLogger;

class BaseTextDownloaderFactory {
public:
    virtual ~BaseTextDownloaderFactory() = default;
    virtual std::unique_ptr<ITextDownloader> CreateTextDownloader(IGameLogger* logger) = 0;
};

}  // namespace services

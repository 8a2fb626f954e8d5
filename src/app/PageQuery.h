#pragma once
// The browser build takes the desktop's development aids from the page address instead of a command line:
// "?autoplay=1:1-1:3&level=2:5&dev-ads" becomes "--autoplay=1:1-1:3 --level=2:5 --dev-ads".
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct PageQueryArguments {
    std::vector<std::string> arguments;  // for ParseAppOptions, without the program name
    std::vector<std::string> ignored;    // parameters that name no aid (kept out)
};

// query: the address's search part, with or without its leading '?'.
PageQueryArguments ArgumentsFromPageQuery(std::string_view query);

}  // namespace app

/*
 * Loads the input as catalogue text into a fresh container; nothing is compared, so only a crash
 * or escaping exception fails.
 */
#include <string>

#include "FuzzEntries.h"
#include "services/ourgames/GamesDataContainer.h"

using namespace services;

namespace FuzzEntries {

int Catalogue(const uint8_t* data, size_t size) {
    GamesDataContainer container("Hexfit", nullptr, "OurGamesManager");
    container.LoadFromText(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}

}  // namespace FuzzEntries

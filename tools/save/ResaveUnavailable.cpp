#include "Resave.h"

namespace SaveTool {

ResaveResult ResaveGame(const std::string& /*saveText*/, IGameLogger& /*logger*/) { return {}; }

}  // namespace SaveTool

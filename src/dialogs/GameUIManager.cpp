/*
 * Shows a message on the scene's toast, or logs an error when there is none.
 */
#include "dialogs/GameUIManager.h"

#include "dialogs/Toast.h"

void GameUIManager::ShowSimpleMessage(const std::string& message) {
    if (Toast* toast = Toast::Instance())
        toast->ShowMessage(message, MESSAGE_SECONDS);
    else
        LogError("No toast in the scene for '" + message + "'");
}

#pragma once
// The daily gift as a template for a scene's dialog controller.
class DialogController;

// Registers DailyGift (the daily bonus popup).
void RegisterDailyBonusDialog(DialogController& controller);

#pragma once
// What the game kept aside when stored data could not be read: saves under backup keys of
// prefs.db, and whole database files renamed beside it. Listing and putting one back.
#include <iosfwd>
#include <string>

namespace SaveTool {

// One line per backup: "key\t<name>\t<state>" for a kept save, "file\t<name>" for a kept database.
int ListBackups(const std::string& dataDir, std::ostream& out);
// Puts a kept save back under "save", or a kept database file back as prefs.db. What it replaces
// is kept aside the same way first, so a restore never loses anything either.
int RestoreBackup(const std::string& dataDir, const std::string& name, std::ostream& out);

}  // namespace SaveTool

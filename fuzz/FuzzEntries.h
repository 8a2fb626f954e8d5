#pragma once
// One entry per fuzz target: the bytes go where outside data enters the game. libFuzzer drives
// them in the clang build (scripts/fuzz); the normal test suite replays every saved input
// through the very same functions.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace FuzzEntries {

using Entry = int (*)(const uint8_t* data, size_t size);

// The stored save text through the decoding and the game's own load, then saved again.
int SaveText(const uint8_t* data, size_t size);
// Save dictionary JSON: read, every typed getter, written and read back unchanged.
int SaveDictionary(const uint8_t* data, size_t size);
// A level record file through the parser and a budgeted solver.
int LevelRecord(const uint8_t* data, size_t size);
// A downloaded remote configuration, as the component takes it, stores it and reads it back.
int RemoteConfiguration(const uint8_t* data, size_t size);
// The cross-promotion catalogue text.
int Catalogue(const uint8_t* data, size_t size);
// A translation table or the language list (the first byte picks which).
int TranslationTable(const uint8_t* data, size_t size);
// settings.json.
int Settings(const uint8_t* data, size_t size);
// A reply datagram of the time server.
int NtpReply(const uint8_t* data, size_t size);

// A stored raster of the raster cache, at the size its header names.
int RasterCacheFile(const uint8_t* data, size_t size);
// A catalogue picture through the header rules and, when they let it through, the decode with its cap.
int CataloguePicture(const uint8_t* data, size_t size);
// A prefs.db image opened as the stored preferences, every row read.
int StoredPreferences(const uint8_t* data, size_t size);
// A level file as the level editor reads it, then written and read back.
int LevelEditorFile(const uint8_t* data, size_t size);
// Event names and values written to analytics.jsonl.
int AnalyticsFile(const uint8_t* data, size_t size);

// The entry of a target by its name ("save_text", …), or null.
Entry Find(std::string_view target);

}  // namespace FuzzEntries

#include "engine/Preferences.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <limits>

#include "engine/BackgroundWriter.h"
#include "engine/KillPoint.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/WriteAheadLogCheck.h"

namespace engine {
namespace {

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

void LogSqliteError(std::string_view what, sqlite3* db) {
    std::string message = "[Preferences]. ";
    message += what;
    message += ": ";
    message += db ? sqlite3_errmsg(db) : "out of memory";
    Log::Error(message);
}

bool Execute(sqlite3* db, const char* sql) {
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        std::string message = "[Preferences]. ";
        message += sql;
        message += ": ";
        message += error ? error : sqlite3_errstr(rc);
        Log::Error(message);
    }
    // SQLite allocates the message and the caller frees it; null is accepted, so success needs no
    // separate path.
    sqlite3_free(error);
    return rc == SQLITE_OK;
}

Statement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) {
        LogSqliteError("prepare failed", db);
        sqlite3_finalize(raw);
        return nullptr;
    }
    return Statement(raw);
}

// The key is parameter 1 in both statements used with this helper. Its length is passed
// explicitly, and SQLITE_TRANSIENT makes SQLite take its own copy, so the string need not outlive
// the call.
bool BindKey(sqlite3_stmt* statement, const std::string& key) {
    return sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT) == SQLITE_OK;
}

// Runs a statement that returns no rows and leaves it ready for the next use.
bool StepDone(sqlite3_stmt* statement) {
    // The result is kept before the reset. Without the reset the statement could not be bound
    // again for the next key, and clearing the bindings keeps one row's values out of the next.
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE;
}

// The type column keeps a float a float even where SQLite cannot hold its value as REAL
// (NaN would become NULL), so such a float is written as text and read back by its type.
constexpr const char* CREATE_TABLE =
    "CREATE TABLE IF NOT EXISTS preferences "
    "(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value NOT NULL) WITHOUT ROWID";
// These numbers are stored in the type column, so changing one would make existing rows load as
// another type or as unreadable.
constexpr int TYPE_INT = 0;
constexpr int TYPE_FLOAT = 1;
constexpr int TYPE_STRING = 2;
// Loading takes any text in a float row as NaN, so the word itself is never compared.
constexpr const char* NAN_TEXT = "NaN";

// What the database says is wrong with its content (as opposed to a file we may not open, a full
// disk or a lock held by another process).
bool IsUnreadableContent(sqlite3* db) {
    if (!db) return false;
    // The low byte of an extended result code is its primary code: SQLITE_CORRUPT_VTAB, 267,
    // becomes 11, which is SQLITE_CORRUPT.
    const int code = sqlite3_errcode(db) & 0xFF;
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR || code == SQLITE_MISMATCH;
}

// Something other than a regular file (a folder, a device, a pipe) is never handed to SQLite: reading
// /dev/zero never ends and a pipe would block. Opened without blocking to look at what is there.
bool AbsentOrRegularFile(const std::string& path) {
    if (path == ":memory:") return true;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT;
    struct stat info {};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    ::close(fd);
    return regular;
}

// A file shorter than the pages its header counts was cut: SQLite reads the missing end as zeros, and
// where that end was the tail of a long value no check of the pages notices. Only without a journal
// beside it, whose pages may not be in the file yet.
bool WholeFile(sqlite3* db, const std::string& path) {
    std::error_code ec;
    const std::string wal = path + "-wal";
    if (std::filesystem::exists(wal, ec) && std::filesystem::file_size(wal, ec) > 0) return true;
    const auto number = [db](const char* sql) -> long long {
        sqlite3_stmt* statement = nullptr;
        long long value = -1;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
            value = sqlite3_column_int64(statement, 0);
        sqlite3_finalize(statement);
        return value;
    };
    const long long pages = number("PRAGMA page_count");
    const long long pageSize = number("PRAGMA page_size");
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || pages < 0 || pageSize <= 0 || static_cast<long long>(size) >= pages * pageSize) return true;
    Log::Error("[Preferences]. " + path + " is shorter than its pages: it was cut");
    return false;
}

// Looks at an existing file without writing anything: false only when SQLite says its content is
// not a preferences table it can read to the end (garbage, a cut-off file, a foreign database).
bool ReadableAsPreferences(const std::string& path) {
    std::error_code ec;
    if (path == ":memory:" || !std::filesystem::exists(path, ec) || std::filesystem::file_size(path, ec) == 0)
        return true;
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)> db(raw, &sqlite3_close_v2);
    if (rc != SQLITE_OK) return !IsUnreadableContent(db.get());
    sqlite3_stmt* probe = nullptr;
    if (sqlite3_prepare_v2(db.get(), "SELECT count(*) FROM sqlite_master WHERE name = 'preferences'", -1, &probe,
                           nullptr) != SQLITE_OK)
        return !IsUnreadableContent(db.get());
    const bool stepped = sqlite3_step(probe) == SQLITE_ROW;
    const bool hasTable = stepped && sqlite3_column_int(probe, 0) > 0;
    sqlite3_finalize(probe);
    if (!stepped) return !IsUnreadableContent(db.get());
    if (!hasTable) return true;
    if (sqlite3_prepare_v2(db.get(), "SELECT key, type, value FROM preferences", -1, &probe, nullptr) != SQLITE_OK)
        return !IsUnreadableContent(db.get());
    int step;
    while ((step = sqlite3_step(probe)) == SQLITE_ROW) {}
    sqlite3_finalize(probe);
    if (step != SQLITE_DONE) return !IsUnreadableContent(db.get());
    // Reading every row is not enough: a file cut inside a page can still read, short of what it held.
    // SQLite's own check of the pages and their links finds it.
    if (sqlite3_prepare_v2(db.get(), "PRAGMA quick_check(1)", -1, &probe, nullptr) != SQLITE_OK)
        return !IsUnreadableContent(db.get());
    const bool checked = sqlite3_step(probe) == SQLITE_ROW;
    const auto* verdict = checked ? reinterpret_cast<const char*>(sqlite3_column_text(probe, 0)) : nullptr;
    const bool sound = verdict && std::string_view(verdict) == "ok";
    if (checked && !sound) Log::Error(std::string("[Preferences]. ") + path + " fails its check: " + (verdict ? verdict : "?"));
    sqlite3_finalize(probe);
    if (!checked) return !IsUnreadableContent(db.get());
    return sound && WholeFile(db.get(), path);
}

// Renames the file and its journal companions, if any.
bool MoveAside(const std::string& path, const std::string& aside) {
    std::error_code ec;
    // The main file goes first: if it cannot be renamed, its companions stay with it. They follow
    // it because the -wal file may hold commits not yet in the main file, and because it must not
    // be left for a new database at the old path.
    std::filesystem::rename(path, aside, ec);
    if (ec) {
        Log::Error("[Preferences]. " + path + " cannot be moved aside: " + ec.message());
        return false;
    }
    for (const char* companion : {"-wal", "-shm"}) {
        std::error_code companionError;
        if (std::filesystem::exists(path + companion, companionError))
            std::filesystem::rename(path + companion, aside + companion, companionError);
    }
    return true;
}

// Copies the file and its journal companions byte for byte, leaving them in place.
bool CopyAside(const std::string& path, const std::string& aside) {
    for (const char* companion : {"", "-wal", "-shm"}) {
        std::error_code ec;
        if (!std::filesystem::exists(path + companion, ec)) continue;
        std::filesystem::copy_file(path + companion, aside + companion, ec);
        if (ec) {
            Log::Error("[Preferences]. " + path + companion + " cannot be kept aside: " + ec.message());
            for (const char* copied : {"", "-wal", "-shm"}) std::filesystem::remove(aside + copied, ec);
            return false;
        }
    }
    return true;
}

}  // namespace

// Defined here because the header only forward-declares sqlite3 and does not include its API.
void Preferences::DatabaseCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

Preferences::Preferences(std::unique_ptr<sqlite3, DatabaseCloser> db) : _db(std::move(db)) {}

Preferences::~Preferences() {
    // What was handed over is written before the store closes (one more attempt if it was failing).
    if (_writer) _writer->Drain();
}

std::unique_ptr<Preferences> Preferences::Open(const std::string& dbPath) {
    OpenFailure failure = OpenFailure::None;
    return OpenFile(dbPath, failure);
}

std::unique_ptr<Preferences> Preferences::OpenFile(const std::string& dbPath, OpenFailure& failure) {
    failure = OpenFailure::None;
    if (!AbsentOrRegularFile(dbPath)) {
        Log::Error("[Preferences]. " + dbPath + " is not a regular file; it is left as it is");
        failure = OpenFailure::Unavailable;
        return nullptr;
    }
    if (!ReadableAsPreferences(dbPath)) {
        Log::Error("[Preferences]. " + dbPath + " cannot be read as stored preferences");
        failure = OpenFailure::Unreadable;
        return nullptr;
    }
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(dbPath.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::unique_ptr<sqlite3, DatabaseCloser> db(raw);
    if (rc != SQLITE_OK) {
        LogSqliteError("cannot open " + dbPath, db.get());
        failure = OpenFailure::Unavailable;
        return nullptr;
    }
    sqlite3_busy_timeout(db.get(), 2000);
    // WAL keeps the last committed state readable whatever instant the process dies at;
    // synchronous FULL makes a finished Save() survive a power cut as well.
    if (!Execute(db.get(), "PRAGMA journal_mode=WAL") || !Execute(db.get(), "PRAGMA synchronous=FULL") ||
        !Execute(db.get(), CREATE_TABLE)) {
        Log::Error("[Preferences]. " + dbPath + " is not usable as stored preferences");
        failure = IsUnreadableContent(db.get()) ? OpenFailure::Unreadable : OpenFailure::Unavailable;
        return nullptr;
    }
    std::unique_ptr<Preferences> preferences(new Preferences(std::move(db)));
    if (!preferences->LoadAll()) {
        failure = IsUnreadableContent(preferences->_db.get()) ? OpenFailure::Unreadable : OpenFailure::Unavailable;
        return nullptr;
    }
    preferences->_path = dbPath;
    if (dbPath != ":memory:") preferences->_fileId = IdOf(dbPath);
    preferences->_stored = preferences->_values;
    return preferences;
}

std::unique_ptr<Preferences> Preferences::OpenReadOnly(const std::string& dbPath) {
    std::error_code ec;
    if (!AbsentOrRegularFile(dbPath) || !std::filesystem::exists(dbPath, ec) || !ReadableAsPreferences(dbPath))
        return nullptr;
    std::string uriPath;
    for (const char c : dbPath) {
        if (c == '%' || c == '?' || c == '#') {
            static const char* hex = "0123456789ABCDEF";
            uriPath += '%';
            uriPath += hex[(c >> 4) & 0xF];
            uriPath += hex[c & 0xF];
        } else {
            uriPath += c;
        }
    }
    // Read-only with its journal first (the last saves may sit in it); where even that cannot be set up,
    // as immutable: no lock, no file made beside it.
    std::unique_ptr<Preferences> preferences;
    for (const char* mode : {"?mode=ro", "?immutable=1"}) {
        sqlite3* raw = nullptr;
        const std::string uri = "file:" + uriPath + mode;
        const int rc = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        std::unique_ptr<sqlite3, DatabaseCloser> db(raw);
        if (rc != SQLITE_OK) continue;
        preferences.reset(new Preferences(std::move(db)));
        if (preferences->LoadAll()) break;
        preferences.reset();
    }
    if (!preferences) return nullptr;
    preferences->_path = dbPath;
    preferences->_fileId = IdOf(dbPath);
    preferences->_stored = preferences->_values;
    preferences->_keepsNothing = true;
    return preferences;
}

std::unique_ptr<Preferences> Preferences::OpenKeepingUnreadable(const std::string& dbPath) {
    // Before SQLite opens the file: it would drop saves of a damaged log without a word, and write over it.
    std::string keptLog;
    if (const auto lost = wal::FindLostCommits(dbPath)) {
        keptLog = AsideName(dbPath, "damaged");
        if (!CopyAside(dbPath, keptLog)) return nullptr;
        Log::Error("[Preferences]. " + dbPath + "-wal holds saves that would be lost (" + *lost +
                   "); the store and its log are kept as " + keptLog + " and the saves before the damage are read");
    }
    OpenFailure failure = OpenFailure::None;
    auto preferences = OpenFile(dbPath, failure);
    if (!preferences && failure == OpenFailure::Unreadable) {
        const std::string aside = AsideName(dbPath, "unreadable");
        if (!MoveAside(dbPath, aside)) return nullptr;
        Log::Error("[Preferences]. " + dbPath + " could not be read; it is kept as " + aside + " and a new store begins");
        preferences = OpenFile(dbPath, failure);
        if (preferences) preferences->_filesKeptAside.push_back(aside);
    }
    if (preferences && !keptLog.empty()) {
        // The damaged frames go from the live log, so that a later crash does not find them again.
        Execute(preferences->_db.get(), "PRAGMA wal_checkpoint(TRUNCATE)");
        preferences->_filesKeptAside.push_back(keptLog);
    }
    return preferences;
}

std::string Preferences::StampedName(const std::string& prefix, const std::function<bool(const std::string&)>& taken) {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    const std::string base = prefix + stamp;
    std::string name = base;
    // The stamp counts whole seconds, so names made within one second would collide. If the plain
    // name and "-2" are taken, the result ends in "-3".
    for (int n = 2; taken(name); ++n) name = base + "-" + std::to_string(n);
    return name;
}

std::string Preferences::AsideName(const std::string& dbPath, const std::string& reason) {
    return StampedName(dbPath + "." + reason + "-", [](const std::string& name) {
        std::error_code ec;
        return std::filesystem::exists(name, ec);
    });
}

// Device and inode identify the file itself and not its path, so another file renamed over the
// same path gives a different id. No id means the path could not be examined, as when the file is
// gone.
std::optional<Preferences::FileId> Preferences::IdOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    return FileId{static_cast<unsigned long long>(info.st_dev), static_cast<unsigned long long>(info.st_ino)};
}

bool Preferences::FileStillOurs() const {
    if (!_fileId) return true;
    return IdOf(_path) == _fileId;
}

bool Preferences::Recreate() {
    const bool replaced = IdOf(_path).has_value();
    // SQLite leaves the journal of a database file that moved under it; that journal is ours (every
    // value is written again below) and must not be read into the new file or the replacement.
    _db.reset();
    for (const char* companion : {"-wal", "-shm"}) {
        std::error_code ec;
        std::filesystem::remove(_path + companion, ec);
    }
    if (replaced) {
        const std::string aside = AsideName(_path, "replaced");
        if (!MoveAside(_path, aside)) return false;
        {
            std::lock_guard lock(_keptAsideMutex);
            _filesKeptAside.push_back(aside);
        }
        Log::Error("[Preferences]. " + _path + " was replaced while the game ran; the replacement is kept as " + aside +
                   " and the store is written again");
    } else {
        Log::Error("[Preferences]. " + _path + " was removed while the game ran; it is created again");
    }
    // The whole data folder may have gone with it: it is made again for the current progress.
    const std::filesystem::path folder = std::filesystem::path(_path).parent_path();
    std::error_code folderError;
    if (!folder.empty() && !std::filesystem::exists(folder, folderError)) {
        if (!std::filesystem::create_directories(folder, folderError)) {
            Log::Error("[Preferences]. The data folder " + folder.string() + " cannot be made again: " +
                       folderError.message());
            return false;
        }
        Log::Error("[Preferences]. The data folder " + folder.string() + " was removed while the game ran; it is made again");
        if (_folderMadeAgain) _folderMadeAgain();
    }
    OpenFailure failure = OpenFailure::None;
    auto fresh = OpenFile(_path, failure);
    if (!fresh) return false;
    _db = std::move(fresh->_db);
    _fileId = fresh->_fileId;
    // The new file gets the whole current state, not only what changed.
    _writeWholeStore = true;
    return true;
}

bool Preferences::LoadAll() {
    Statement select = Prepare(_db.get(), "SELECT key, type, value FROM preferences");
    if (!select) return false;
    sqlite3_stmt* s = select.get();
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        // The byte count, asked for after the text, keeps a key with a zero byte inside whole.
        std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(s, 0)));
        const int type = sqlite3_column_int(s, 1);
        const int storage = sqlite3_column_type(s, 2);
        const bool intRow = type == TYPE_INT && storage == SQLITE_INTEGER;
        const sqlite3_int64 v = intRow ? sqlite3_column_int64(s, 2) : 0;
        // SQLite integers have 64 bits. A stored 3000000000 does not fit an int, so its key joins
        // the unreadable ones and is not cut to a wrong number.
        if (intRow && v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
            _values[key] = static_cast<int>(v);
        } else if (type == TYPE_FLOAT && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
            _values[key] = static_cast<float>(sqlite3_column_double(s, 2));
        } else if (type == TYPE_FLOAT && storage == SQLITE_TEXT) {
            _values[key] = std::numeric_limits<float>::quiet_NaN();
        } else if (type == TYPE_STRING && storage == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 2));
            _values[key] = std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(s, 2)));
        } else {
            // Not written by us: it is ignored rather than guessed at, and left as it is on disk.
            _unreadableKeys.insert(key);
            continue;
        }
        _unreadableKeys.erase(key);
    }
    // Stopping early would make the remaining keys look missing, so an incomplete read fails the
    // whole opening.
    if (rc != SQLITE_DONE) {
        LogSqliteError("reading failed", _db.get());
        return false;
    }
    return true;
}

int Preferences::GetInt(const std::string& key, int defaultValue) const {
    const auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    // Types are not converted: a key holding the float 2.0 gives the default here. The other
    // getters work the same way.
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : defaultValue;
}

float Preferences::GetFloat(const std::string& key, float defaultValue) const {
    const auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
    const auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : defaultValue;
}

void Preferences::SetInt(const std::string& key, int value) {
    // Assigning also replaces the type the key held before. Setting an equal value still marks the
    // key, so the next Save() writes it.
    _values[key] = value;
    MarkChanged(key);
}

void Preferences::SetFloat(const std::string& key, float value) {
    _values[key] = value;
    MarkChanged(key);
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    _values[key] = value;
    MarkChanged(key);
}

bool Preferences::HasKey(const std::string& key) const { return _values.count(key) != 0; }

std::optional<PreferenceType> Preferences::GetType(const std::string& key) const {
    const auto it = _values.find(key);
    if (it == _values.end()) return std::nullopt;
    if (std::holds_alternative<int>(it->second)) return PreferenceType::Int;
    if (std::holds_alternative<float>(it->second)) return PreferenceType::Float;
    return PreferenceType::String;
}

void Preferences::DeleteKey(const std::string& key) {
    if (_values.erase(key) != 0) MarkChanged(key);
}

void Preferences::DeleteAll() {
    // Marks made earlier can go, because the pending DELETE empties the table. Keys set afterwards
    // are marked anew and written after that DELETE in the same transaction.
    _values.clear();
    _changedKeys.clear();
    _clearAll = true;
}

std::vector<std::string> Preferences::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(_values.size());
    for (const auto& [key, value] : _values) keys.push_back(key);
    return keys;
}

void Preferences::MarkChanged(const std::string& key) {
    _changedKeys.insert(key);
    _unreadableKeys.erase(key);
}

bool Preferences::CopyStoredRow(const std::string& from, const std::string& to) {
    std::lock_guard lock(_dbMutex);
    if (!_db) return false;
    Statement copy = Prepare(_db.get(),
                             "INSERT OR REPLACE INTO preferences (key, type, value) "
                             "SELECT ?2, type, value FROM preferences WHERE key = ?1");
    if (!copy) return false;
    if (sqlite3_bind_text(copy.get(), 1, from.data(), static_cast<int>(from.size()), SQLITE_TRANSIENT) != SQLITE_OK ||
        sqlite3_bind_text(copy.get(), 2, to.data(), static_cast<int>(to.size()), SQLITE_TRANSIENT) != SQLITE_OK ||
        sqlite3_step(copy.get()) != SQLITE_DONE) {
        LogSqliteError("copy failed", _db.get());
        return false;
    }
    if (sqlite3_changes(_db.get()) == 0) {
        Log::Error("[Preferences]. Nothing is stored under " + from + " to copy");
        return false;
    }
    // The copy is on disk as it was; in memory it reads as the original did.
    if (const auto it = _stored.find(from); it != _stored.end() && !_unreadableKeys.count(from)) {
        _values[to] = it->second;
        _stored[to] = it->second;
    } else {
        _unreadableKeys.insert(to);
    }
    _changedKeys.erase(to);
    return true;
}

std::vector<std::string> Preferences::FilesKeptAside() const {
    std::lock_guard lock(_keptAsideMutex);
    return _filesKeptAside;
}

BackgroundWriter<Preferences::Batch>& Preferences::Writer() {
    if (!_writer)
        _writer = std::make_unique<BackgroundWriter<Batch>>([this](const Batch& batch) { return Commit(batch); },
                                                            &Preferences::MergeBatch);
    return *_writer;
}

Preferences::Batch Preferences::TakeChanges() {
    Batch batch;
    batch.clearAll = _clearAll;
    for (const std::string& key : _changedKeys) {
        const auto it = _values.find(key);
        batch.changes[key] = it == _values.end() ? std::nullopt : std::optional<Value>(it->second);
    }
    _changedKeys.clear();
    _clearAll = false;
    return batch;
}

void Preferences::MergeBatch(Batch& older, Batch&& newer) {
    if (newer.clearAll) {
        older = std::move(newer);
        return;
    }
    for (auto& [key, value] : newer.changes) older.changes[key] = std::move(value);
}

bool Preferences::HasUnsavedChanges() const { return _clearAll || !_changedKeys.empty() || WriteInProgress(); }

bool Preferences::WriteInProgress() const { return _writer && _writer->Busy(); }

// A browser's store may also refuse, lose or fill what SQLite wrote in memory.
bool Preferences::StoreFailing() const {
    return _keepsNothing || (_writer && _writer->Failing()) || !platform::StoredDataKept();
}

void Preferences::SaveInBackground() { Writer().Hand(TakeChanges()); }

bool Preferences::Save() {
    const uint64_t number = Writer().Hand(TakeChanges());
    return Writer().WaitFor(number);
}

bool Preferences::Commit(const Batch& batch) {
    std::lock_guard lock(_dbMutex);
    if (_keepsNothing) return false;
    if (!FileStillOurs() && !Recreate()) return false;
    if (!_db) return false;
    Batch whole;
    const Batch* writing = &batch;
    if (_writeWholeStore) {
        whole.clearAll = true;
        for (const auto& [key, value] : _stored) whole.changes[key] = value;
        MergeBatch(whole, Batch(batch));
        writing = &whole;
    }
    if (!writing->clearAll && writing->changes.empty()) return true;
    if (!Execute(_db.get(), "BEGIN IMMEDIATE")) return false;
    if (!WritePending(*writing)) {
        Execute(_db.get(), "ROLLBACK");
        return false;
    }
    KillPoint("prefs-commit");
    if (!Execute(_db.get(), "COMMIT")) {
        // A failed COMMIT may leave the transaction open; end it so the next attempt can begin.
        if (!sqlite3_get_autocommit(_db.get())) Execute(_db.get(), "ROLLBACK");
        return false;
    }
    KillPoint("prefs-done");
    if (writing->clearAll) _stored.clear();
    for (const auto& [key, value] : writing->changes) {
        if (value)
            _stored[key] = *value;
        else
            _stored.erase(key);
    }
    _writeWholeStore = false;
    platform::PersistStoredData();
    return true;
}

bool Preferences::WritePending(const Batch& batch) {
    bool started = false;
    const auto rowWritten = [&started] {
        if (started) return;
        started = true;
        KillPoint("prefs-write");
    };
    if (batch.clearAll) {
        if (!Execute(_db.get(), "DELETE FROM preferences")) return false;
        rowWritten();
    }
    Statement upsert = Prepare(_db.get(), "INSERT OR REPLACE INTO preferences (key, type, value) VALUES (?1, ?2, ?3)");
    Statement remove = Prepare(_db.get(), "DELETE FROM preferences WHERE key = ?1");
    if (!upsert || !remove) return false;
    for (const auto& [key, value] : batch.changes) {
        if (!value) {
            if (!BindKey(remove.get(), key) || !StepDone(remove.get())) {
                LogSqliteError("delete failed", _db.get());
                return false;
            }
            rowWritten();
            continue;
        }
        sqlite3_stmt* s = upsert.get();
        int rc = BindKey(s, key) ? SQLITE_OK : SQLITE_ERROR;
        if (const int* i = std::get_if<int>(&*value)) {
            if (rc == SQLITE_OK) rc = sqlite3_bind_int(s, 2, TYPE_INT);
            if (rc == SQLITE_OK) rc = sqlite3_bind_int(s, 3, *i);
        } else if (const float* f = std::get_if<float>(&*value)) {
            if (rc == SQLITE_OK) rc = sqlite3_bind_int(s, 2, TYPE_FLOAT);
            if (rc == SQLITE_OK) {
                rc = std::isnan(*f) ? sqlite3_bind_text(s, 3, NAN_TEXT, -1, SQLITE_STATIC)
                                    : sqlite3_bind_double(s, 3, static_cast<double>(*f));
            }
        } else {
            const auto& text = std::get<std::string>(*value);
            if (rc == SQLITE_OK) rc = sqlite3_bind_int(s, 2, TYPE_STRING);
            if (rc == SQLITE_OK)
                rc = sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK || !StepDone(s)) {
            LogSqliteError("write failed", _db.get());
            return false;
        }
        rowWritten();
    }
    return true;
}

}  // namespace engine

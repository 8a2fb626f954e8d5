#pragma once
// Stored preferences: typed key/value pairs kept in one SQLite table (WAL journal).
// Changes live in memory until Save() or SaveInBackground(), which hand them to a writer thread that
// writes them in one transaction, so a process killed at any moment leaves the last saved state on
// disk and loses only what was not yet committed.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace engine {

enum class PreferenceType { Int, Float, String };

template <class Work>
class BackgroundWriter;

class Preferences {
public:
    // Opens or creates the database file. Null (and an error in the engine log) when the file
    // cannot be opened or is not a preferences database.
    static std::unique_ptr<Preferences> Open(const std::string& dbPath);
    // As Open, but a file that is there and cannot be read as a preferences database (damaged,
    // truncated, something else) is first renamed beside itself with a time stamp, untouched, and a
    // new store is created. A journal whose committed saves SQLite would drop (damaged, see
    // WriteAheadLogCheck.h) is first copied aside with the file, byte for byte; the store then reads what
    // comes before the damage. Either shows in FilesKeptAside. Null when no store can be made at the path
    // at all, or a damaged journal cannot be kept aside (then it is left as it is).
    static std::unique_ptr<Preferences> OpenKeepingUnreadable(const std::string& dbPath);
    // For a store that cannot be written: what an existing file holds, read without writing anything to
    // it (not even its journal). The store keeps nothing (KeepsNothing). Null when it cannot be read.
    static std::unique_ptr<Preferences> OpenReadOnly(const std::string& dbPath);
    // "<file>.<reason>-YYYYMMDD-HHMMSS" in UTC, with "-2", "-3" … when taken.
    static std::string AsideName(const std::string& dbPath, const std::string& reason);
    // prefix + "YYYYMMDD-HHMMSS" in UTC, with "-2", "-3" … while `taken` says the name is in use.
    static std::string StampedName(const std::string& prefix, const std::function<bool(const std::string&)>& taken);

    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // A getter returns its default when the key is missing or holds another type.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);

    bool HasKey(const std::string& key) const;
    std::optional<PreferenceType> GetType(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Keys in byte order.
    std::vector<std::string> Keys() const;
    // Keys whose stored row was not written by us (a type that does not match its value); they
    // read as missing, and stay on disk untouched until written or deleted.
    const std::set<std::string>& UnreadableKeys() const { return _unreadableKeys; }
    // Copies the row of `from` as it is on disk, whatever its type, to `to` and writes that at once.
    // False (and logged) when there is no such row or the write failed.
    bool CopyStoredRow(const std::string& from, const std::string& to);
    // Files this store moved aside (an unreadable file at opening, a replacement found at saving).
    std::vector<std::string> FilesKeptAside() const;

    // Hands every change since the last hand-over to the writer thread and returns at once. A write
    // that fails is retried by the writer (see StoreFailing). A database file removed or replaced
    // since it was opened is noticed at the write: a replacement is moved aside, the file is created
    // again and given every value.
    void SaveInBackground();
    // As SaveInBackground, then waits until the writer has written everything (true) or one attempt
    // made after this call has failed (false; the changes stay with the writer for a later attempt).
    bool Save();
    // Changes not yet handed over, or handed over and not yet on disk.
    bool HasUnsavedChanges() const;
    // Handed-over changes the writer has not yet put on disk.
    bool WriteInProgress() const;
    // The writer has failed several times in a row and has not written since: progress is not kept.
    bool StoreFailing() const;
    // Marks a store that cannot write to disk (read only, or in memory in place of an unusable file):
    // it counts as failing from the start.
    void SetKeepsNothing() { _keepsNothing = true; }
    // Called on the writer thread when the folder of the file was gone and has been made again.
    void OnFolderMadeAgain(std::function<void()> handler) { _folderMadeAgain = std::move(handler); }
    bool KeepsNothing() const { return _keepsNothing; }

private:
    struct DatabaseCloser {
        void operator()(sqlite3* db) const;
    };
    using Value = std::variant<int, float, std::string>;
    // Changes handed to the writer: a key without a value is a deletion.
    struct Batch {
        bool clearAll = false;
        std::map<std::string, std::optional<Value>> changes;
    };

    enum class OpenFailure { None, Unreadable, Unavailable };
    struct FileId {
        unsigned long long device = 0;
        unsigned long long inode = 0;
        bool operator==(const FileId&) const = default;
    };

    explicit Preferences(std::unique_ptr<sqlite3, DatabaseCloser> db);
    static std::unique_ptr<Preferences> OpenFile(const std::string& dbPath, OpenFailure& failure);
    static std::optional<FileId> IdOf(const std::string& path);
    bool FileStillOurs() const;
    bool Recreate();
    bool LoadAll();
    Batch TakeChanges();
    static void MergeBatch(Batch& older, Batch&& newer);
    // On the writer thread: one transaction with the batch (everything stored, after a file was made again).
    bool Commit(const Batch& batch);
    bool WritePending(const Batch& batch);
    void MarkChanged(const std::string& key);
    BackgroundWriter<Batch>& Writer();

    // Main thread: what the game sees, and what it changed since the last hand-over.
    std::map<std::string, Value> _values;
    std::set<std::string> _unreadableKeys;
    // Keys changed or deleted since the last hand-over; a key absent from _values is a deletion.
    std::set<std::string> _changedKeys;
    bool _clearAll = false;
    bool _keepsNothing = false;

    // The database, used by the writer thread (and by CopyStoredRow) under _dbMutex.
    mutable std::mutex _dbMutex;
    std::unique_ptr<sqlite3, DatabaseCloser> _db;
    std::string _path;
    std::optional<FileId> _fileId;  // none for a store in memory
    // What the file holds (readable rows), to give a file made again every value.
    std::map<std::string, Value> _stored;
    // Set when the file was made again, until the whole store is written into it.
    bool _writeWholeStore = false;
    std::function<void()> _folderMadeAgain;
    mutable std::mutex _keptAsideMutex;
    std::vector<std::string> _filesKeptAside;
    // Last, so the thread stops before the database closes.
    std::unique_ptr<BackgroundWriter<Batch>> _writer;
};

}  // namespace engine

#pragma once
// Stored preferences: typed key/value pairs kept in one SQLite table (WAL journal).
// Changes live in memory until Save(), which writes them in one transaction, so a process
// killed at any moment leaves the last saved state on disk and loses only unsaved changes.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace engine {

enum class PreferenceType { Int, Float, String };

class Preferences {
public:
    // Opens or creates the database file. Null (and an error in the engine log) when the file
    // cannot be opened or is not a preferences database.
    static std::unique_ptr<Preferences> Open(const std::string& dbPath);
    // As Open, but a file that is there and cannot be read as a preferences database (damaged,
    // truncated, something else) is first renamed beside itself with a time stamp, untouched, and a
    // new store is created. Null only when no store can be made at the path at all.
    static std::unique_ptr<Preferences> OpenKeepingUnreadable(const std::string& dbPath);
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
    const std::vector<std::string>& FilesKeptAside() const { return _filesKeptAside; }

    // Writes every change since the last successful Save() and waits for the disk. On failure the
    // changes stay pending (a later Save() retries) and false is returned after logging. A database
    // file removed or replaced since it was opened is noticed here: a replacement is moved aside,
    // the file is created again and given every value.
    bool Save();
    bool HasUnsavedChanges() const;

private:
    struct DatabaseCloser {
        void operator()(sqlite3* db) const;
    };
    using Value = std::variant<int, float, std::string>;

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
    bool WritePending();
    void MarkChanged(const std::string& key);

    std::unique_ptr<sqlite3, DatabaseCloser> _db;
    std::string _path;
    std::optional<FileId> _fileId;  // none for a store in memory
    std::map<std::string, Value> _values;
    std::set<std::string> _unreadableKeys;
    std::vector<std::string> _filesKeptAside;
    // Keys changed or deleted since the last Save(); a key absent from _values is a deletion.
    std::set<std::string> _changedKeys;
    bool _clearAll = false;
};

}  // namespace engine

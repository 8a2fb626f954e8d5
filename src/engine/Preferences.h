#pragma once
// Stored preferences: typed key/value pairs kept in one SQLite table (WAL journal).
// Changes live in memory until Save(), which writes them in one transaction, so a process
// killed at any moment leaves the last saved state on disk and loses only unsaved changes.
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

    // Writes every change since the last successful Save() and waits for the disk. On failure the
    // changes stay pending (a later Save() retries) and false is returned after logging.
    bool Save();
    bool HasUnsavedChanges() const;

private:
    struct DatabaseCloser {
        void operator()(sqlite3* db) const;
    };
    using Value = std::variant<int, float, std::string>;

    explicit Preferences(std::unique_ptr<sqlite3, DatabaseCloser> db);
    bool LoadAll();
    bool WritePending();
    void MarkChanged(const std::string& key);

    std::unique_ptr<sqlite3, DatabaseCloser> _db;
    std::map<std::string, Value> _values;
    // Keys changed or deleted since the last Save(); a key absent from _values is a deletion.
    std::set<std::string> _changedKeys;
    bool _clearAll = false;
};

}  // namespace engine

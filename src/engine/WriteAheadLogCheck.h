#pragma once
// SQLite reads a database's write-ahead log up to the first frame that does not check and takes the
// rest as never written, without a word. After a kill that is right for a torn last write; it is wrong
// when bytes of committed frames changed afterwards: every save from there on is silently dropped.
// This reads the log (and the index SQLite keeps beside it) before SQLite does and tells the two apart.
#include <optional>
#include <string>

namespace engine::wal {

// Why committed transactions in "<dbPath>-wal" would be lost when SQLite opens the database, or nothing
// when every committed frame reads: no log, an uncommitted or torn tail, frames of an earlier round of
// the log (other salts). Committed frames are known lost when either
//   - a commit frame past the point where SQLite stops carries the log's salts and checks against the
//     frame before it (so it was written after it, in this round of the log), or
//   - the index "<dbPath>-shm", intact and of this round, counts more committed frames than SQLite reads.
std::optional<std::string> FindLostCommits(const std::string& dbPath);

}  // namespace engine::wal

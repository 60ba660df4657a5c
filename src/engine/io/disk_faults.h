#pragma once

// A disk that fills up, for the tests that prove the store whole. Once started it counts every write that the game
// makes, through `files` and through SQLite alike, and makes the chosen ones fail as on a full disk: ENOSPC for a
// file and SQLITE_FULL for the database. Nothing is counted or failed unless it is started.
namespace morvane::disk_faults {

// Writes from the `first`th (counting from 1) fail; `count` of them, or all while `count` is negative. 0 for `first`
// only counts. Call it before anything is written.
void Start(int first, int count);
// The writes tried since the start, failed ones included.
int Writes();
// Counts one write; true when it is to fail.
bool NextWriteFails();

}  // namespace morvane::disk_faults

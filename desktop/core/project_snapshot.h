#pragma once
// A copy of everything the user enters into a project: its fields and the
// values of its tables (soil layers with their parameter tables, t-z
// depths), exact to the bit. The undo history keeps one per step; restoring
// one puts the project back as it was, in the unit system it had. Without
// Qt.
#include <cstdint>
#include <string>
#include <vector>

#include "program_data.h"

namespace korvan::desk {

struct TTableSnapshot;

// One column's values; only the vector of the column's type is filled. A
// table column keeps the nested table of each row (Present false: the row
// has none).
struct TColumnSnapshot {
    ColumnType Type = ColumnType::Float;
    std::vector<int32_t> Ints;
    std::vector<uint64_t> RealBits;  // the doubles' bits: -0, NaN and every digit compare as stored
    std::vector<std::string> Texts;
    std::vector<TTableSnapshot> Nested;
    std::vector<bool> Present;

    bool operator==(const TColumnSnapshot&) const = default;
};

struct TTableSnapshot {
    int Units = 1;
    int Rows = 0;
    std::vector<TColumnSnapshot> Columns;

    bool operator==(const TTableSnapshot&) const = default;
};

struct TProjectSnapshot {
    TProjectFields Fields;  // the file name is not kept: undo never renames the project
    TTableSnapshot Layers;
    TTableSnapshot TzDepths;

    bool operator==(const TProjectSnapshot&) const = default;
};

TTableSnapshot TakeTable(const TGridTable& table);
TProjectSnapshot TakeSnapshot(const TProgramData& project);

// Puts the table's rows and values back. Rows whose first-column choice
// differs get a fresh nested table of the snapshot's layout first.
void RestoreTable(TGridTable& table, const TTableSnapshot& snapshot);
// Puts the project back as the snapshot has it (units included), keeping
// its file name. The change flags are the caller's.
void RestoreSnapshot(TProgramData& project, const TProjectSnapshot& snapshot);

// What changed from `before` to `after`, for the Undo and Redo entries:
// "shaft diameter", "add soil layer", "t-z depth 2", ... (empty when nothing).
std::string DescribeChange(const TProjectSnapshot& before, const TProjectSnapshot& after);

}  // namespace korvan::desk

#pragma once

namespace obrin {

/// How a collection view arranges its cells. Rows fill from the top.
struct CollectionLayout {
    /// Above every row, and once more below the last.
    double vSpacing = 0;
    /// Left of every cell.
    double hSpacing = 0;
    /// Cells a row; with 0, rows break by their width alone.
    int columns = 0;
    /// Fixed columns rather than flowing rows.
    bool fromBottom = false;
};

} // namespace obrin

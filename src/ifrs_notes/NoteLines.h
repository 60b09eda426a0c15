#pragma once
// The lines of a note: the nodes of a classification tree under its root, in depth-first pre-order
// (siblings by their full text), each titled by its text without the leading account number. The
// line values are the amounts each note sums per line from its result table.

#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace ifrs_notes {

struct NoteLine {
    int level = 1;  // 1 in one-level notes; the depth under the root in the others
    QString title;
    double node = 0;
    double parent = 0;
};

// Field 0 the line's parent node, then the note's amounts.
using LineValues = std::array<double, 8>;

enum class LineLevels { One, ByDepth };

// A node text's title: the text after the account number and its separator, or the whole text
// when it holds no separator.
QString noteLineTitle(const QString& nodeText);

// The root with the lowest node number (parent 0) of the classification; 0 when it has none.
// Database errors reach the caller.
double classificationRoot(const QString& classification);

// Every node under root, each on its own line. 'step' is called once per node whose children were
// walked. Database errors reach the caller.
std::vector<NoteLine> walkClassification(const QString& classification, double root, LineLevels levels,
                                         const std::function<void()>& step = {});

// The number of title columns of a note whose lines have levels by depth.
int titleLevels(const std::vector<NoteLine>& lines);

}  // namespace ifrs_notes

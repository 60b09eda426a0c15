#pragma once
// What a routine reports back through its out parameters: the title and message of a failure and
// the flag that says whether it went well.

#include <QString>

namespace test {

struct Outcome {
    QString title;
    QString message;
    bool ok = false;
};

}  // namespace test

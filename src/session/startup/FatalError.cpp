#include "session/startup/FatalError.h"

namespace session {

FatalError::FatalError(const QString& title, const QString& text, int exitCode)
    : std::runtime_error((title + QStringLiteral(": ") + text).toStdString()),
      title_(title),
      text_(text),
      exitCode_(exitCode == 0 ? 1 : exitCode) {}

}  // namespace session

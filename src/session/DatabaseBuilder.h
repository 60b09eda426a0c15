#pragma once
// Builds a new embedded database file from the schema folder and a data folder.
// Only the demo set-up calls it: the program itself never creates a database.

#include <QString>

namespace session {

// Throws std::runtime_error naming the file, the script or the driver text; a file whose
// creation failed is removed, so nothing half-built is left behind.
void buildDatabaseFile(const QString& file, const QString& schemaDir, const QString& dataDir);

}  // namespace session

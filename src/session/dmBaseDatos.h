#pragma once
// The database module: the program's one connection and the in-memory SQLite connection that
// runs local SQL over in-memory tables.

#include "core/db/Database.h"

class TdmBaseDatos {
  public:
    TdmBaseDatos();
    ~TdmBaseDatos();

    core::Database Conexion_BaseDatos;
    core::Database SQLLITEConnexion;

    // Opens the in-memory connection; the main one is opened by the session start-up.
    void openLocalConnection();
};

TdmBaseDatos& dmBaseDatos();

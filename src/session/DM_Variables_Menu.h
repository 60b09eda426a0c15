#pragma once
// Session globals: who is logged in, on which database, with which settings. One instance,
// owned by the module registry, filled at start-up from the command line and the settings file.

#include <QString>

#include "core/DateTime.h"

struct TDM_Variables_Menu {
    // The 19 positional parameters of the command line, in their order.
    QString sLogin_BaseDatos;          // 1 database login (clear text once decrypted)
    QString sPassword_BaseDatos;       // 2 database password (clear text once decrypted; never shown)
    QString sBase_Datos;               // 3 database (the file for "SQLITE")
    QString sServidor;                 // 4 server
    QString sTipo_Conexion;            // 5 connection type
    QString sInstancia;                // 6 instance
    QString sPrivilegio_Usuario;       // 7 user privilege
    QString sEmpresa_Usuario;          // 8 the user's company
    QString sidentidad_usuario;        // 9 the user's identity
    QString sNombre_Usuario;           // 10 user name
    QString sperfil_usuario;           // 11 profile
    QString sDriver;                   // 12 database kind: "MSSQL", "ORACLE" or "SQLITE"
    QString sLogin_sistema;            // 13 system login
    QString sNodo_Funcional;           // 14 functional node
    QString sEntidad_Fisica;           // 15 physical entity
    double fItem_Dir_Usuario = 0;      // 16 address item of the user's company
    QString sCodigo_Div_Geo_Usuario;   // 17 geographic division of the user
    QString sArchivo_Ini;              // 18 settings file
    QString sIdentificador_Instancia;  // 19 instance identifier

    QString sPais_Usuario;         // country of the user's division (calendars)
    QString smoneda_nacional_gen;  // national currency code
    QString sEmpresa;              // program-wide company text, normally blank
    QString sEmpresa_Cartera;      // company of the last portfolio looked up
    QString sLlamado_Desde;        // calling context: "SUPERINTENDENCIA", "NCG188", "TSA", ...
    QString sGrupo_Cartera;        // classification/group of the last consolidated choice
    bool bDesarrollo = false;      // development session: SQL dumps, rights not read
    bool bPrueba = false;          // test session
    bool Abortar = false;          // cancel flag of the running process
    QString sImplica_NOMEM;        // "S": the company reads the database instead of the caches
    int Max_Nro_Cupones = 0;       // last coupon slot of every coupon development table
    bool bFuturas_implicitas = false;
    QString fileName_Log;   // path of the program's executable
    int fileDate_Log = -1;  // its packed file date, negative when it has none
    QString sDebug_Txt;     // debug setting; "VALACUM" traces the accumulated valuation

    // Workbook exports, set by DM_Comun().existe_dll_excel at start-up.
    QString sDirExcel;
    QString sExtencion;
    QString sDesplegar;

    // Idle lock.
    int iSegundos_Inactivo = 0;   // idle seconds counted by the main window's timer
    int iLimite_Inactividad = 0;  // idle limit in seconds; 0 = never lock
};

TDM_Variables_Menu& DM_Variables_Menu();

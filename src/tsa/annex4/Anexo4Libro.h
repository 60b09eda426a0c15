#pragma once
// The sheets of the Annex 4 workbook: Tables 2, 3 and 7 from their gathered memory tables, and
// Tables 1A and 1B and the instrument lists of Tables 1 and 5 built here by spreading the run's flows
// over the instrument columns of the process parameters.

#include <QString>
#include <functional>

#include "core/db/MemTable.h"
#include "tsa/annex4/Anexo4Columns.h"
#include "tsa/annex4/Anexo4Datos.h"

namespace tsa::annex4 {

class TablaClasificacionRiesgo;

class Anexo4Libro {
  public:
    // Table 5 by risk classification is written by its own step.
    Anexo4Libro(Anexo4Datos& datos, TablaClasificacionRiesgo& tabla5) : datos_(datos), tabla5_(tabla5) {}

    ColumnDefinition columnas;  // String_Instrumentos, String_NombreColumnas, String_Columnas
    core::MemTable Tbl_Tabla1{QStringLiteral("Tbl_Tabla1")};
    core::MemTable Tbl_Tabla1_1{QStringLiteral("Tbl_Tabla1_1")};
    core::MemTable Tbl_Tabla1_14{QStringLiteral("Tbl_Tabla1_14")};

    // Adds the chosen table's sheet to the workbook file; false when a block ended early (told to
    // the user). Throws core::DbError.
    bool escribeHoja(int item, const Anexo4Args& args, const QString& archivo);

    std::function<void(const QString&)> progress;

  private:
    bool tabla1(bool netos, const Anexo4Args& args, const QString& archivo);
    bool instrumentos(bool tabla5, const Anexo4Args& args, const QString& archivo);
    bool leeColumnas(const QString& proceso, const QString& sinDefinicion);
    void show(const QString& text);
    Anexo4Datos& datos_;
    TablaClasificacionRiesgo& tabla5_;
};

}  // namespace tsa::annex4

#pragma once
// Table 5 of the Annex 4 workbook: for each group of risk classifications the process parameters
// of "CIR-188T5" define, the original flows of the run month by month and by instrument column, one
// sheet per group; the group "CUADRO_09" adds the totals and the general default adjustments of the
// groups up to it. Companies that keep views get a copy of every row in YQ_ANEXO4_TABLA5, replaced
// whole for the date or not at all.

#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "core/db/MemTable.h"
#include "tsa/annex4/Anexo4Columns.h"
#include "tsa/annex4/Anexo4Datos.h"

namespace tsa::annex4 {

class TablaClasificacionRiesgo {
  public:
    explicit TablaClasificacionRiesgo(Anexo4Datos& datos) : datos_(datos) {}

    ColumnDefinition columnas;
    core::MemTable Tbl_Tabla1_15{QStringLiteral("Tbl_Tabla1_15")};

    // Adds one sheet per group to the workbook file; true when the file got any sheet (it is then
    // shown, even after a message ended the step early: the groups before it keep their sheets).
    // Throws core::DbError, the copy rolled back.
    bool Genera_Tabla_Clasificacion_Riesgo(const Anexo4Args& args, const QString& archivo);

    std::function<void(const QString&)> progress;

  private:
    enum class Fin { Seguir, Terminar };
    struct Hoja {
        core::MemTable tabla;
        QString titulo, nombre;
    };
    // One group's sheet, added to the sheets, and its rows of the copy; Terminar ends the step.
    Fin grupo(const QString& cuadro, const Anexo4Args& args, class CopiaTabla5* copia,
              std::vector<Hoja>& hojas);
    // The group's table columns: where its total and its "OTROS" column are (0 when none).
    struct Columnas {
        int total = 0, otros = 0;
        bool conAjustes = false;
    };
    Columnas preparaTabla(const QString& cuadro);
    void acumulaFlujos(const QString& cuadro, const QStringList& clasificaciones, const Anexo4Args& args,
                       const Columnas& g);
    void llenaTabla(const Columnas& g);
    Fin guardaCopia(class CopiaTabla5& copia, const QString& clasificacion);
    void show(const QString& text);

    // Months 0 to 1500, summed over every group processed so far.
    std::array<double, kMonths + 1> S_orig{}, S_def{};
    Anexo4Datos& datos_;
};

}  // namespace tsa::annex4

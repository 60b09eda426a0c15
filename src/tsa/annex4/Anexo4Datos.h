#pragma once
// The data of the Annex 4 tables gathered from what the adequacy-test run of a date stored: the
// liability flows by month (Table 2), the sufficiency of assets (Table 3, copied to
// YQ_ANEXO4_TABLA3 for companies that keep views), the flows by risk classification (Table 5) and
// the operations included (Table 7), each into its memory table; and the error list of the window.

#include <QString>
#include <functional>

#include "core/DateTime.h"
#include "core/db/MemTable.h"

namespace tsa::annex4 {

// Where the tables come from: the adequacy test's own tables, or the risk-based capital ones of
// the current process.
struct Fuentes {
    bool cbr = false;
    QString proceso;  // the current process code (CBR: the rows' Proceso)

    QString detalle() const;    // flow detail of the run
    QString resumen() const;    // flow summary by month
    QString incluidas() const;  // operations included
    // The code under which the run listed its portfolios.
    QString codigoCarteras() const;
    // " AND A.CARTERA IN (...)" over the run's portfolios, with its :codigo_carteras and :parametro.
    QString carterasDelRun() const;
    // " AND A.Proceso = :Proceso" in CBR mode.
    QString filtroProceso() const;
};

struct Anexo4Args {
    TDateTime fecha = 0;
    int item = -1;  // the chosen table, -1 none
    Fuentes fuentes;
    QString escenarioAct, escenarioPas;
    QString empresa;        // the user's company
    QString codigoElegido;  // the process code the user typed
    bool existeReinversion = false;
};

// Whether the mode's summary table has a reinvestment rate per month.
bool existeTasaReinversion(const Fuentes& fuentes);

class Anexo4Datos {
  public:
    Anexo4Datos();

    core::MemTable Tbl_Tabla2, Tbl_Tabla3, Tbl_Tabla5, Tbl_Tabla7;
    core::MemTable T_Paradox;  // Modulo, Error

    // Table 3's last field exists only when the summary table has the rate.
    void defineTabla3(bool existeReinversion);
    // flag 0: for the workbook; 1: for the XML files (only then Table 5 is gathered here). True when
    // the caller must not go on.
    bool genera_datos(double flag, const Anexo4Args& args);
    void Inserta_Errores(const QString& modulo, const QString& error);

    // Told each row read: the table's prefix, the row and the count.
    std::function<void(const QString&)> progress;

  private:
    void tabla2(const Anexo4Args& args);
    // True when the copy failed (shown): the gathering must not go on.
    bool tabla3(const Anexo4Args& args);
    bool tabla5(const Anexo4Args& args);
    void tabla7(const Anexo4Args& args);
};

}  // namespace tsa::annex4
